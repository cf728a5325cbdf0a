/*
 * Carries equipment and fragment stacks from the user data to the bag screen, and turns the
 * screen's two signals into screen changes or a compose request. Rows reach the screen through
 * fill alone, which runs at init and again after a successful compose reply.
 */
#include "game/ui/Screen/EquipListScreen/EquipListScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/other/FragmentCompose.h"

namespace game {

namespace {
using Compose = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
using ComposeReply = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
}  // namespace

void EquipListScreenMediator::subscribe() {
    on(view().equipSignal, &EquipListScreenMediator::onEquip);
    on(view().chipHCSignal, &EquipListScreenMediator::onChipHCSignal);
}

void EquipListScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    fill();
}

void EquipListScreenMediator::fill() {
    if (!userData) return;
    EquipListScreen& v = view();
    v.setEquipCollection(userData->getAllEquip());
    auto chips = userData->getBebrisInfo("41");
    // Sorting comes before the hand-over because the rows follow the vector's order; update later
    // removes stacks but does not reorder them.
    v.sortEquipBrbris(chips);
    v.setEquipChipCollection(std::move(chips));
    // This also switches back to the equipment page, so a successful compose leaves the player on
    // the first tab.
    v.update();
}

void EquipListScreenMediator::onEquip(const EquipListScreen::EquipPtr& equip, const std::string& button) {
    // Tested before the null check below, because this button arrives without a piece.
    if (button == "Btn_fj") {
        if (auto* next = uiManager.ChangeUI<EquipSmeltScreen>()) next->previousScreen = EquipListScreen::NAME;
        return;
    }
    if (!equip) return;
    if (button == "Btn_jl") {
        // The piece is handed over in the next screen's init function, which holds a shared
        // pointer to it until then.
        if (auto* next = uiManager.ChangeUI<EquipAdvancedScreen>())
            next->setInitFunction([next, equip] { next->setAdvancedEquip(equip); });
    } else if (button == "Btn_qh") {
        if (auto* next = uiManager.ChangeUI<EquipLevelUpScreen>())
            next->setInitFunction([next, equip] { next->setLevelUpEquip(equip); });
    }
}

// The request is sent only from the callback given to the dialog helper, which gets the shortfall
// fixed at drawing time. Any reply code other than success leaves the rows as they are.
void EquipListScreenMediator::onChipHCSignal(std::int32_t equipmentID, std::int32_t shortfall) {
    FragmentCompose::ask(uiManager, life(), shortfall, [this, equipmentID] {
        request<ComposeReply>(Session::Gateway, Compose::SNew(userData->accountID, equipmentID), Wait::Modal,
                              [this](const ComposeReply& reply) {
                                  if (IsRightResCode(reply.dwResult)) fill();
                              });
    });
}

}  // namespace game
