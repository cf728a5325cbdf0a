/*
 * Connects the level-up screen to the hero picker and to the server. A tap on a slot swaps in the
 * picker, which writes into the screen's feed array and then brings the screen back for a redraw.
 * The level-up button sends that array, and a successful reply starts the animation with the
 * number of levels gained since the press.
 */
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreenMediator.h"

#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/manager/UIManager.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"

namespace game {

namespace {
using Uplevel = GatewayClientAndGameHero_Client2GameUplevelHero;
using UplevelReply = GatewayClientAndGameHero_Game2ClientUplevelHero;
}  // namespace

void HeroLevelUpScreenMediator::subscribe() {
    on(view().addHeroSignal, &HeroLevelUpScreenMediator::onAddHero);
    on(view().levelUpSiganl, &HeroLevelUpScreenMediator::onLevelUp);
}

void HeroLevelUpScreenMediator::onAddHero() {
    HeroLevelUpScreen* levelUp = &view();
    auto* picker = uiManager.ChangeUI<ChoosesScreen>();
    if (!picker) return;
    // Taken as a local pointer so that the handlers below capture no mediator.
    UIManager* ui = &uiManager;
    // The picker's handler runs once this mediator has left: it is bound to the screen.
    picker->setInitFunction(levelUp->life().bind(
        [picker, levelUp, ui] {
            // Candidates are read when the picker sets itself up, so they reflect the store at
            // that time. They are kept on the screen, which outlives the visit to the picker.
            levelUp->notActiveHeros = levelUp->candidates();
            picker->setHeroCollection(levelUp->notActiveHeros, levelUp->addheros);
            picker->selectSignal
                ->addOnce(levelUp->life().bind(
                    [levelUp, ui] {
                        // The level-up screen is brought back first, then redrawn, since the
                        // picker has changed addheros without telling it.
                        ui->ChangeUI<HeroLevelUpScreen>();
                        levelUp->updateHeros();
                    },
                    "the picker's choice"))
                .release();
        },
        "the picker's set-up"));
}

void HeroLevelUpScreenMediator::onLevelUp() {
    HeroLevelUpScreen& v = view();
    if (!v.hero || v.addheros->empty() || !userData) return;
    // Noted before sending, because the reply carries no level here and the store's record may
    // have changed by the time it arrives.
    levelAtPress_ = v.hero->sHeroInfoToClient->dwLevel;
    request<UplevelReply>(Session::Gateway, Uplevel::SNew(userData->accountID, v.hero->sHeroInfoToClient->dwPos, *v.addheros),
                          Wait::Modal, [this](const UplevelReply& reply) {
                              // A refused request leaves the feed array and the screen as they
                              // were, so the choice is still there for another try.
                              if (!IsRightResCode(reply.dwResult)) return;
                              HeroLevelUpScreen& s = view();
                              // A hero at 12 when pressed and at 14 now plays two fills; an
                              // unchanged level plays none and just redraws.
                              s.pdStart(s.hero ? s.hero->sHeroInfoToClient->dwLevel - levelAtPress_ : 0);
                          });
}

}  // namespace game
