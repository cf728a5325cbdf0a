#include "game/ui/Screen/NowDamageScreen/NowDamageScreenMediator.h"

#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"

namespace game {

void NowDamageScreenMediator::onInit() {
    BossPopUpMediator::onInit();
    using Ask = GatewayClienAndGameBattle_Clien2GameHurtRankList;
    using Reply = GatewayClienAndGameBattle_Game2ClienHurtRankList;
    // The reply's result code is not read: a refusal comes with no rows.
    request<Reply>(Session::Gateway, Ask::SNew(userData->accountID), Wait::Modal,
                   [this](const Reply& r) { view().setRows(r.listBossRankInfo); });
}

}  // namespace game
