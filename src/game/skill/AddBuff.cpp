/*
 * Looks up the Buff row whose ID is the run's first number and pushes it on the target, after the
 * base skill has run; without a target, a table or a row, nothing more happens.
 */
#include "game/skill/AddBuff.h"

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Buff.h"
#include "game/skill/FightHP.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/SkillResultManager.h"
#include "game/skill/effect/EffectData.h"
#include "game/utils/StringUtils.h"

namespace game {

void AddBuff::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    if (!target_ || !manager_.csvManager) return;
    const Buff* buff = manager_.csvManager->getAppointData<Buff, "ID">(CsvValue(intArg(run.numbers, 0)));
    if (!buff) return;  // the lookup logged the miss
    // pushBuff runs first, so an effect is made only when it returns true and the row names one.
    if (target_->pushBuff(*buff) && StringUtils::NotEmpty(buff->Efficiency())) {
        auto effect = RecyledObjectManager::New<EffectData>();
        effect->initData(buff->Efficiency(), EffectData::BUFF);
        target_->pushEff(std::move(effect));
    }
}

}  // namespace game
