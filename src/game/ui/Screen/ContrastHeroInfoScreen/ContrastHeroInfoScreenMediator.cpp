/*
 * Carries the player round a loop between the comparison pop-up and the hero pages. A press in the
 * pop-up reaches openSide through listen, which changes the screen and leaves it a function that
 * fills the chosen side. Back closes that screen, shows the pop-up again with the same opponent
 * and calls listen anew, since each call serves one press only.
 */
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreenMediator.h"

#include <utility>

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"

namespace game {

void ContrastHeroInfoScreenMediator::openSide(UIManager& ui, const UserData& user, std::int32_t side,
                                              const ContrastHeroInfoScreen::HeroPtr& hero,
                                              ContrastHeroInfoScreen::Opponent opponent,
                                              std::vector<ContrastHeroInfoScreen::HeroPtr> heroes) {
    auto* screen = ui.ChangeUI<ContrastHeroInfoScreen>();
    if (!screen) return;
    // The opponent and the heroes are held by value and so last as long as the function does; user
    // is held by reference and must outlive it.
    screen->setInitFunction([screen, &user, side, hero, opponent = std::move(opponent), heroes = std::move(heroes)] {
        if (side == 1)
            screen->setHeroData(opponent, heroes, hero);
        else
            screen->setMyData(user, hero, opponent, heroes);
    });
}

void ContrastHeroInfoScreenMediator::listen(ContrastHeroScreen& popUp, UIManager& ui, const UserData& user,
                                            ContrastHeroInfoScreen::Opponent opponent,
                                            std::vector<ContrastHeroInfoScreen::HeroPtr> heroes) {
    // The pop-up and the screen manager outlive the press; the store lives for the run.
    popUp.ckSignal->addOnce([&ui, &user, opponent, heroes](std::int32_t side, ContrastHeroScreen::HeroPtr hero) {
        openSide(ui, user, side, hero, opponent, heroes);
    }).release();
}

void ContrastHeroInfoScreenMediator::subscribe() {
    on(view().backSignal, [this] {
        // Copied before onClose, so that the rest of the handler does not depend on the view after
        // the close.
        const auto opponent = view().opponent();
        const auto heroes = view().opponentHeroes();
        onClose();
        // Without user data or an opponent the screen still closes, but no pop-up follows.
        if (!userData || !opponent) return;
        auto popUp = uiManager.ShowPopScreen<ContrastHeroScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        popUp->setHeroInfo(*userData, *opponent, heroes);
        listen(*popUp, uiManager, *userData, opponent, heroes);
    });
}

}  // namespace game
