#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "damage": the target's percent damage bonus (augment "Damage") rises by the argument.
class Damage final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
    void clear(const SkillStop& stop) override;
};

}  // namespace game
