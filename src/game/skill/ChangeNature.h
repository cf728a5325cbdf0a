#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "changenature": the target's augment of a stat rises by flat + base stat x percent / 100
// (cut toward zero); stopping takes the same amount off.
class ChangeNature final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
    void clear(const SkillStop& stop) override;
};

}  // namespace game
