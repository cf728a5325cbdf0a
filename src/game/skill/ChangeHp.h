#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "changehp": a hit or a heal (kind 0 physical, 1 magic; base percent; spread percent; hits).
class ChangeHp final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
};

}  // namespace game
