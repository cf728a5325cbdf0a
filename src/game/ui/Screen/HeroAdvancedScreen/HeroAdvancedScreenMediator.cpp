/*
 * Handles the two signals of the advance screen: the action and the wish for another duplicate. An
 * ordinary advance is sent to the gateway, while the classes paid in materials are passed on to
 * HeroAdvancedHighScreen. The choice of a duplicate goes through ChooseScreen and comes back as
 * targetPos, which update() then checks against the current duplicates.
 */
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreen.h"

namespace game {

namespace {
using Upclass = GatewayClientAndGameHero_Client2GameUpclassHero;
using UpclassReply = GatewayClientAndGameHero_Game2ClientUpclassHero;
}  // namespace

void HeroAdvancedScreenMediator::subscribe() {
    on(view().advancedSiganl, &HeroAdvancedScreenMediator::onAdvanced);
    on(view().changeSiganl, &HeroAdvancedScreenMediator::onChange);
}

void HeroAdvancedScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // Fills the page when the screen opens; without a hero the call returns at once.
    view().update();
}

void HeroAdvancedScreenMediator::onAdvanced(std::int32_t heroPos, std::int32_t targetPos) {
    HeroAdvancedScreen& v = view();
    if (!v.hero || !userData) return;
    const std::int32_t cls = v.hero->sHeroInfoToClient->dwClass;
    // No request is sent for these two classes. The hero goes to the other screen through its init
    // callback, as setAdvancedHero() draws nothing before the layout exists, and the captured
    // shared pointer keeps the hero alive until then.
    if (cls == 9 || cls == 19) {
        if (auto* high = uiManager.ChangeUI<HeroAdvancedHighScreen>()) {
            auto hero = v.hero;
            high->setInitFunction([high, hero] { high->setAdvancedHero(hero); });
        }
        return;
    }
    request<UpclassReply>(Session::Gateway, Upclass::SNew(userData->accountID, heroPos, targetPos), Wait::Modal,
                          [this](const UpclassReply& reply) {
                              if (!IsRightResCode(reply.dwResult)) return;
                              HeroAdvancedScreen& s = view();
                              // Has to come before update(), which reads the flag and clears it:
                              // the duplicate just eaten can no longer be the target.
                              s.takeLowest();
                              s.update();
                              s.moviePlay();
                          });
}

void HeroAdvancedScreenMediator::onChange() {
    HeroAdvancedScreen* advance = &view();
    // Without a hero there are no duplicates to offer, so the picker isn't opened.
    if (!advance->hero) return;
    auto* picker = uiManager.ChangeUI<ChooseScreen>();
    if (!picker) return;
    picker->previousScreen = HeroAdvancedScreen::NAME;
    UIManager* ui = &uiManager;
    // The choice arrives once this mediator has left: the handler is bound to the screen.
    picker->setInitFunction(advance->life().bind(
        [picker, advance, ui] {
            picker->pos = advance->hero ? advance->hero->sHeroInfoToClient->dwPos : 0;
            // Offers the list that update() built last, already sorted by class and without the
            // hero itself or copies in the line-up.
            picker->setHeroCollection(advance->heroFromIdVectory, ChooseScreen::heroAdvancedRenderer);
            // Connected for a single choice, so a picker used again later doesn't call this
            // handler a second time.
            picker->changePosSignal
                ->addOnce(advance->life().bind(
                    [advance, ui](std::int32_t, std::int32_t chosen) {
                        // Set before the advance screen is reopened, so that its update() finds
                        // the position among the duplicates and keeps it instead of taking the
                        // lowest class.
                        advance->targetPos = chosen;
                        ui->ChangeUI<HeroAdvancedScreen>();
                    },
                    "the picker's choice"))
                .release();
        },
        "the picker's set-up"));
}

}  // namespace game
