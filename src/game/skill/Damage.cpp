/*
 * Raises the target's Damage augment by the first argument; a stop sets the augment to 0 instead
 * of subtracting.
 */
#include "game/skill/Damage.h"

#include "game/skill/FightHP.h"

namespace game {

void Damage::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    if (target_) target_->addNatureAugment(Nature::Damage, intArg(run.numbers, 0));
}

void Damage::clear(const SkillStop& stop) {
    BaseSkill::clear(stop);
    if (target_) target_->removeNatureAugment(Nature::Damage);
}

}  // namespace game
