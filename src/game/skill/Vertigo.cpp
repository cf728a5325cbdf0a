/*
 * Adds 1 to the target's buff_vertigo augment when run and removes that augment when stopped, if
 * there is a target.
 */
#include "game/skill/Vertigo.h"

#include "game/skill/FightHP.h"

namespace game {

void Vertigo::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    if (target_) target_->addNatureAugment(Nature::buff_vertigo, 1);
}

void Vertigo::clear(const SkillStop& stop) {
    BaseSkill::clear(stop);
    if (target_) target_->removeNatureAugment(Nature::buff_vertigo);
}

}  // namespace game
