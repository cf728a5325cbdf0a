/*
 * Asks the view which cheer type the tapped row stands for, sends it over the gateway session, and
 * closes the pop-up from the reply handler rather than on the tap.
 */
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreenMediator.h"

#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"

namespace game {

void ZhuzhenScreenMediator::subscribe() { on(view().gwSignal, &ZhuzhenScreenMediator::onCheer); }

void ZhuzhenScreenMediator::onInit() {
    BossPopUpMediator::onInit();
    // Options set before init are kept; the default applies when there are none.
    if (!view().hasData()) view().setData(false, WorldBossScreen::kLingzhu);
}

void ZhuzhenScreenMediator::onCheer(int row) {
    using Cheer = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
    using Reply = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;
    request<Reply>(Session::Gateway, Cheer::SNew(userData->accountID, view().cheerType(row)), Wait::Modal,
                   [this](const Reply& r) {
                       // The check's result is not used, so closing follows for a refusal too.
                       if (r.dwResult != 0) IsRightResCode(r.dwResult);
                       onClose();
                   });
}

}  // namespace game
