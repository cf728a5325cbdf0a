/*
 * Sends the refine request for the screen's treasure and runs the trip to the material picker and
 * back. The screen owns the state, namely the treasure and the shared position list; this class
 * reads it for the request and passes it to the picker.
 */
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"

namespace game {

namespace {
using Upclass = GatewayClientAndGameTreasure_Client2GameUpclassTreasure;
using UpclassReply = GatewayClientAndGameTreasure_Game2ClientUpclassTreasure;
}  // namespace

void TreasureAdvancedScreenMediator::subscribe() {
    on(view().advancedSiganl, &TreasureAdvancedScreenMediator::onAdvanced);
    on(view().addTreasureSignal, &TreasureAdvancedScreenMediator::onAdd);
}

void TreasureAdvancedScreenMediator::onAdvanced() {
    // Without a treasure or user data the tap has no effect.
    auto t = view().treasure;
    if (!t || !userData) return;
    request<UpclassReply>(Session::Gateway,
                          Upclass::SNew(userData->accountID, t->sTquipmentInfoToClient->dwPos, *view().addtreasures),
                          Wait::Modal, [this](const UpclassReply& reply) {
                              // A refused refine leaves the chosen materials on the buttons, so
                              // the player can change them or try again.
                              if (IsRightResCode(reply.dwResult)) view().clearTreasures();
                          });
}

// The picker reports after this mediator has left: its handler is bound to the screen.
void TreasureAdvancedScreenMediator::onAdd() {
    TreasureAdvancedScreen* screen = &view();
    if (!screen->treasure) return;
    // Taken as a plain pointer because the handlers below run without this mediator and so must
    // not capture it.
    UIManager* ui = &uiManager;
    auto* picker = uiManager.ChangeUI<ChoosesScreen>();
    if (!picker) return;
    picker->setInitFunction(screen->life().bind(
        [picker, screen, ui] {
            // Worked out when the picker is set up, so the offer matches the bag at that time.
            screen->notActiveTreasures = screen->candidates();
            // The picker gets the list's shared pointer and not a copy, so the choice is already
            // in addtreasures when selectSignal fires.
            picker->setTreasureCollection(screen->notActiveTreasures, screen->addtreasures);
            picker->selectSignal
                ->addOnce(screen->life().bind(
                    [screen, ui] {
                        ui->ChangeUI<TreasureAdvancedScreen>();
                        // The signal brings no data; redrawing from the shared list is enough to
                        // show the choice.
                        screen->updateTreasures();
                    },
                    "the picker's choice"))
                .release();
        },
        "the picker's set-up"));
}

}  // namespace game
