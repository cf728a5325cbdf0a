#pragma once
#include "game/skill/BaseSkill.h"

namespace game {

// "addbuff": puts the Buff row of that id on the target, with its looping effect when new.
class AddBuff final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;
    void execute(const SkillRun& run) override;
};

}  // namespace game
