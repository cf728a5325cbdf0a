/*
 * Turns the hero bag's signals into screen changes and server requests. A row's button opens the
 * level-up or advance screen and hands it a set-up function, so the hero is passed on when that
 * screen runs it. Decomposing goes out through the picker and the move command and ends by showing
 * this screen again. Composing stays here: the question is asked first, then the request is sent,
 * and a good reply redraws the view.
 */
#include "game/ui/Screen/HerosListScreen/HerosListScreenMediator.h"

#include <algorithm>

#include "game/command/game/PickerMoveSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/other/FragmentCompose.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Compose = GatewayClientAndGameHero_Client2GameCompoundHero;
using ComposeReply = GatewayClientAndGameHero_Game2ClientCompoundHero;
using Decompose = GatewayClientAndGameHero_Client2GameHeroDecompose;
using DecomposeReply = GatewayClientAndGameHero_Game2ClientHeroDecompose;
}  // namespace

void HerosListScreenMediator::subscribe() {
    on(view().heroSignal, &HerosListScreenMediator::onHero);
    on(view().chipHCSignal, &HerosListScreenMediator::onCompose);
}

void HerosListScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().fill();
}


void HerosListScreenMediator::onHero(const HerosListScreen::HeroPtr& hero, const std::string& button) {
    // Tested ahead of the null check because decomposing needs no row's hero.
    if (button == "Btn_fj") return decompose();
    if (!hero) return;
    if (button == "Btn_jj") return advance(hero);
    if (button == "Btn_sj") {
        auto* up = uiManager.ChangeUI<HeroLevelUpScreen>();
        if (!up) return;
        up->previousScreen = HerosListScreen::NAME;
        up->setInitFunction([up, hero] { up->setLevelUpHero(hero); });
    }
}

// Counts the copies of the hero before and after dropping those in slots 0 to 5 and the hero
// itself; what is left could serve as material. Two copies, the chosen one in the bag and the
// other in slot 2, leave nothing and end in the message. A single copy also leaves nothing, but
// `pair` is false and the screen opens.
void HerosListScreenMediator::advance(const HerosListScreen::HeroPtr& hero) {
    if (!userData) return;
    auto same = userData->getHeroFromId(hero->HeroID());
    const bool pair = same.size() == 2;
    std::erase_if(same, [&hero](const HerosListScreen::HeroPtr& h) {
        const std::int32_t pos = h->sHeroInfoToClient->dwPos;
        return (pos >= 0 && pos <= 5) || h->sHeroInfoToClient == hero->sHeroInfoToClient;
    });
    if (same.empty() && pair) {
        uiManager.ShowMessage(kInBattleText, UIManager::BASEMESSAGE);
        return;
    }
    // The line-up in slot order; a hero from the bag goes first.
    auto lineup = userData->getActiveHero();
    int index = 0;
    // Compares the records, not the hero ids, so two copies of one hero are told apart. A hero
    // found third gives index 2; one not found is put in front, where index 0 already points.
    const auto at = std::find_if(lineup.begin(), lineup.end(), [&hero](const HerosListScreen::HeroPtr& h) {
        return h->sHeroInfoToClient == hero->sHeroInfoToClient;
    });
    if (at == lineup.end()) lineup.insert(lineup.begin(), hero);
    else index = int(at - lineup.begin());
    auto* next = uiManager.ChangeUI<HeroAdvancedScreen>();
    if (!next) return;
    next->setInitFunction([next, lineup, index] {
        next->setAdvancedHero(lineup, index);
        next->previousScreen = HerosListScreen::NAME;
    });
}

void HerosListScreenMediator::decompose() {
    HerosListScreen* list = &view();
    // The picker writes into this shared list, so it is emptied first; otherwise the last round's
    // choice would be sent again.
    list->addFjheros->clear();
    auto* picker = uiManager.ChangeUI<ChoosesScreen>();
    if (!picker || !userData) return;
    // The picker reports after this mediator has left: its handler holds the kept list, the
    // screen manager and the move command's signal, and the move goes through the command.
    UIManager* ui = &uiManager;
    UserData* user = userData;
    auto* moves = injector_.tryGetInstance<PickerMoveSignal>();
    picker->setInitFunction([picker, list, ui, user, moves] {
        list->notActiveHeros = user->getNotActiveHero();
        picker->setHeroFenjieCollection(list->notActiveHeros, list->addFjheros);
        picker->selectSignal
            ->addOnce([list, ui, user, moves] {
                // An empty choice sends nothing, and neither does a missing move signal, which
                // tryGetInstance reports as null.
                if (list->addFjheros->empty() || !moves) return;
                // The chosen heroes are read here, at the moment of the choice, not when the
                // picker was set up.
                moves->dispatch(PickerMove::of<DecomposeReply>(
                    Decompose::SNew(user->accountID, *list->addFjheros), [list, ui](const DecomposeReply&, RequestHelper&) {
                        // Shown again, and refilled although it may be shown already.
                        ui->ChangeUI<HerosListScreen>();
                        list->fill();
                    }));
            })
            .release();
    });
}

void HerosListScreenMediator::onCompose(std::int32_t heroID, std::int32_t shortfall) {
    FragmentCompose::ask(uiManager, life(), shortfall, [this, heroID] {
        request<ComposeReply>(Session::Gateway, Compose::SNew(userData->accountID, heroID), Wait::Modal,
                              [this](const ComposeReply& reply) {
                                  // A refused compose leaves the view as it was.
                                  if (!IsRightResCode(reply.dwResult)) return;
                                  view().updata();
                              });
    });
}

}  // namespace game
