/*
 * Carries the star-up from the button's signal to the next screen. The tap sends one modal
 * request, an accepted reply plays the result clip, and the clip's end stops it and opens the
 * refining screen. The piece stays in the view all the while, so this class keeps no state between
 * the steps.
 */
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"

namespace game {

namespace {
using Upclass = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
using UpclassReply = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
}  // namespace

void EquipAdvancedHighScreenMediator::subscribe() {
    on(view().onAdvancedSignal, &EquipAdvancedHighScreenMediator::onAdvanced);
}

void EquipAdvancedHighScreenMediator::onAdvanced() {
    auto piece = view().equip;
    if (!piece || !userData) return;
    // The last argument is the place where refining sends a duplicate's slot; it is 0 here because
    // a star-up eats no piece.
    request<UpclassReply>(Session::Gateway,
                          Upclass::SNew(userData->accountID, piece->sEquipmentInfoToClient->dwPos, std::int32_t(0)),
                          Wait::Modal, [this](const UpclassReply& reply) {
                              if (!IsRightResCode(reply.dwResult)) return;
                              view().showMc(life().bind([this] { onEnd(); }, "the star-up clip's end"));
                          });
}

void EquipAdvancedHighScreenMediator::onEnd() {
    // Taken before the screen changes, so the set-up function holds its own reference to the
    // piece.
    auto piece = view().equip;
    view().stopMc();
    if (auto* refine = uiManager.ChangeUI<EquipAdvancedScreen>())
        refine->setInitFunction([refine, piece] { refine->setAdvancedEquip(piece); });
}

}  // namespace game
