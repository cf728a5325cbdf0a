/*
 * Connects the smelting screen to the picker, the automatic fill and the decompose request. All of
 * them work on the screen's one selection vector, and the screen is redrawn after each change that
 * should be seen. isDel decides whether leaving empties that vector. A smelt passes through
 * onSmelt's checks and, for five-star pieces, a warning before send makes the request.
 */
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreenMediator.h"

#include <algorithm>

#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/base/IBaseDialog.h"

namespace game {

namespace {
using Decompose = GatewayClientAndGameEquipment_Client2GameEquipmentDecompose;
using DecomposeReply = GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose;
constexpr std::int32_t kFiveStars = 5;
}  // namespace

void EquipSmeltScreenMediator::subscribe() {
    on(view().addEquipSignal, &EquipSmeltScreenMediator::onAdd);
    on(view().autoSignal, &EquipSmeltScreenMediator::onAuto);
    on(view().onSmeltSignal, &EquipSmeltScreenMediator::onSmelt);
}

void EquipSmeltScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().update();
}

void EquipSmeltScreenMediator::onLeave() {
    if (isDel) view().addEquip->clear();
}

// The picker reports after this mediator has left: its handler is bound to the screen.
void EquipSmeltScreenMediator::onAdd(std::int32_t entry) {
    // Lowered before the screen change, since onLeave reads it and would otherwise empty the
    // selection the picker is about to edit.
    isDel = false;
    EquipSmeltScreen* screen = &view();
    auto* picker = uiManager.ChangeUI<ChoosesScreen>();
    if (!picker) {
        // No picker opened, so a later leave must empty the selection again.
        isDel = true;
        return;
    }
    picker->setInitFunction(screen->life().bind(
        [picker, screen, entry] {
            // Candidates are read when the picker is set up, not when the slot is tapped.
            auto candidates = screen->userData ? screen->userData->getNotActiveEquip() : UserData::EquipmentViews{};
            picker->setEquipFenjieCollection(candidates, screen->addEquip, entry);
            picker->selectSignal->addOnce(screen->life().bind([screen] { screen->update(); }, "the picker's choice")).release();
        },
        "the picker's set-up"));
}

// The redraw is needed even after a failed fill, because finderEquip has by then dropped a partial
// selection.
void EquipSmeltScreenMediator::onAuto() {
    if (!view().finderEquip()) uiManager.ShowMessage(EquipSmeltScreen::kNothingText, UIManager::BASEMESSAGE);
    view().update();
}

void EquipSmeltScreenMediator::onSmelt() {
    auto& selection = *view().addEquip;
    if (selection.empty() || !userData) {
        uiManager.ShowMessage(kChooseText, UIManager::BASEMESSAGE);
        return;
    }
    // This shrinks the screen's own vector: if position 30 is gone, 12, 30, 15 becomes 12, 15. The
    // second empty check then keeps an empty list from being sent.
    std::erase_if(selection, [this](std::int32_t pos) { return !userData->getEquipmentInfoByPos(pos); });
    if (selection.empty()) {
        uiManager.ShowMessage(kChooseText, UIManager::BASEMESSAGE);
        return;
    }
    const bool fiveStars = std::any_of(selection.begin(), selection.end(), [this](std::int32_t pos) {
        auto piece = userData->getEquipmentInfoByPos(pos);
        return piece && piece->item() && piece->item()->Qual() == kFiveStars;
    });
    if (!fiveStars) return send();
    IBaseDialog* dialog = uiManager.ShowDialog(UIManager::YNDIALOG, true);
    // Without a dialog nothing is sent, since for five-star pieces the request starts only from
    // its yes button.
    if (!dialog) return;
    dialog->headText(kWarnTitle);
    dialog->containText(kWarnText);
    dialog->yesFunction(life().bind([this] { send(); }, "the five-star warning's yes"));
}

void EquipSmeltScreenMediator::send() {
    request<DecomposeReply>(Session::Gateway, Decompose::SNew(userData->accountID, *view().addEquip), Wait::Modal,
                            [this](const DecomposeReply& reply) {
                                // pdStart has to come before update, as it empties the selection
                                // that update draws. After any other code the selection stays and
                                // is just checked against the user data again.
                                if (IsRightResCode(reply.dwResult)) view().pdStart();
                                view().update();
                            });
}

}  // namespace game
