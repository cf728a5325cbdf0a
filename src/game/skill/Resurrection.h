#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "resurrection": arms a revive; stopping at death (not disposing) brings the fighter back.
class Resurrection final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
    void clear(const SkillStop& stop) override;
};

}  // namespace game
