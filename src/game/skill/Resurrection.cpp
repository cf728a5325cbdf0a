/*
 * Revives a fighter when its resurrection buff ends. While armed, the target carries 1 on
 * buff_resurrection; clear checks that mark, the rounds left and that it is not disposing before
 * it starts the revive, and takes the mark off in either case.
 */
#include "game/skill/Resurrection.h"

#include "game/model/csvData/Buff.h"
#include "game/skill/FightHP.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/SkillResultManager.h"
#include "game/skill/effect/EffectData.h"
#include "game/utils/StringUtils.h"
#include "runtime/tween/TweenManager.h"

namespace game {

void Resurrection::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    if (target_) target_->addNatureAugment(Nature::buff_resurrection, 1);
}

void Resurrection::clear(const SkillStop& stop) {
    BaseSkill::clear(stop);
    FightHP* t = target_;
    if (!t) return;
    if (t->getAlterNature(Nature::buff_resurrection) > 0 && buff_ && index_ < buff_->Round() && !isDispose_) {
        rt::TweenManager& tweens = manager_.tweens();
        // The battle's next step waits while the fighter stands up again.
        tweens.pause("nextFight");
        tweens.delayedCall("fuhuo", 0.8, [&tweens] { tweens.resume("nextFight"); });
        if (StringUtils::NotEmpty(buff_->End())) {
            auto effect = RecyledObjectManager::New<EffectData>();
            effect->initData(buff_->End(), EffectData::NORMAL);
            t->pushEff(std::move(effect));
        }
        // Written straight to the field, before the delayed calls raise it through setHp.
        t->_hp = 1;
        tweens.repeatCall(
            "fuhuo", 0.3, 2, 0.4,
            [self = t->weak_from_this()] {
                // The weak reference lets the fighter go away in the meantime. With a maximum of
                // 1000 each call asks for 500 more.
                auto me = self.lock();
                if (me && !me->disposed()) me->setHp(me->hp() + me->fighter().HP / 2.0);
            },
            "linear");
    }
    t->removeNatureAugment(Nature::buff_resurrection);
}

}  // namespace game
