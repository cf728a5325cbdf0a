#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "vertigo": the target is stunned while its augment "buff_vertigo" is above 0.
class Vertigo final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
    void clear(const SkillStop& stop) override;
};

}  // namespace game
