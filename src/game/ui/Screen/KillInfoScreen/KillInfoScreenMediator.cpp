/*
 * Turns each setting of the boss into a gateway request with the account and the boss id, read as
 * the signal fires, and hands the report in the reply to setData.
 */
#include "game/ui/Screen/KillInfoScreen/KillInfoScreenMediator.h"

#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"

namespace game {

void KillInfoScreenMediator::subscribe() {
    on(view().updateBossID, [this] {
        using Ask = GatewayClienAndGameBattle_Clien2GamePriorPeriod;
        using Reply = GatewayClienAndGameBattle_Game2ClienPriorPeriod;
        request<Reply>(Session::Gateway, Ask::SNew(userData->accountID, view().bossID()), Wait::Modal,
                       [this](const Reply& r) { view().setData(r.stBosswarPriorPeriodToClient); });
    });
}

}  // namespace game
