/*
 * Decides what a tap on the refining screen leads to: a request to the server, the star-up screen
 * or the picker of duplicates. A successful request redraws the view and then plays its clip. The
 * picker hands its choice back by writing the screen's targetPos and showing that screen again,
 * and the next refine signal carries it.
 */
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreen.h"

namespace game {

namespace {
using Upclass = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
using UpclassReply = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
}  // namespace

void EquipAdvancedScreenMediator::subscribe() {
    on(view().advancedSiganl, &EquipAdvancedScreenMediator::onAdvanced);
    on(view().changeSiganl, &EquipAdvancedScreenMediator::onChange);
}

void EquipAdvancedScreenMediator::onAdvanced(std::int32_t equipPos, std::int32_t targetPos) {
    auto piece = view().equip;
    if (!piece || !userData) return;
    const Item* item = piece->item();
    // A class 9 piece with 4 stars turns off here and sends nothing; a class 8 piece goes on to
    // the request whatever its stars.
    if (piece->sEquipmentInfoToClient->dwClass == EquipAdvancedScreen::kTopClass && item &&
        item->Qual() < EquipAdvancedScreen::kTopQuality) {
        if (auto* high = uiManager.ChangeUI<EquipAdvancedHighScreen>())
            high->setInitFunction([high, piece] { high->setAdvancedEquip(piece); });
        return;
    }
    request<UpclassReply>(Session::Gateway, Upclass::SNew(userData->accountID, equipPos, targetPos), Wait::Modal,
                          [this](const UpclassReply& reply) {
                              if (!IsRightResCode(reply.dwResult)) return;
                              // Rebuilds the list of duplicates and targetPos, so the next tap
                              // works from what is owned after the refine.
                              view().update();
                              view().moviePlay();
                          });
}

// The picker's choice comes after this mediator has left: it is bound to the screen.
void EquipAdvancedScreenMediator::onChange() {
    EquipAdvancedScreen* screen = &view();
    if (!screen->equip) return;
    const std::int32_t pos = screen->equip->sEquipmentInfoToClient->dwPos;
    // A copy, because the screen's own list is cleared and refilled by each update.
    const auto duplicates = screen->equipFromIdVectory;
    // The callbacks below capture this pointer instead of the mediator, which is gone by the time
    // they run.
    UIManager* ui = &uiManager;
    auto* picker = uiManager.ChangeUI<ChooseScreen>();
    if (!picker) return;
    picker->previousScreen = EquipAdvancedScreen::NAME;
    picker->setInitFunction(screen->life().bind(
        [picker, screen, ui, pos, duplicates] {
            picker->pos = pos;
            picker->setEquipCollection(duplicates, ChooseScreen::equipAdvancedRenderer);
            picker->changePosSignal
                ->addOnce(screen->life().bind(
                    [screen, ui](std::int32_t, std::int32_t chosen) {
                        // Set before the screen is shown again. No set-up function is given to
                        // that change, so nothing here calls update and overwrites the choice.
                        screen->targetPos = chosen;
                        ui->ChangeUI<EquipAdvancedScreen>();
                    },
                    "the picker's choice"))
                .release();
        },
        "the picker's set-up"));
}

}  // namespace game
