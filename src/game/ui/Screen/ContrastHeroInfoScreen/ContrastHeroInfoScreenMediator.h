#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ContrastHeroScreen;
class UIManager;

// Back leads to the screen that opened the comparison and shows the comparison pop-up
// again, whose view button opens this screen once more on the side chosen.
class ContrastHeroInfoScreenMediator : public BaseScreenMediatorOf<ContrastHeroInfoScreen> {
public:
    using BaseScreenMediatorOf<ContrastHeroInfoScreen>::BaseScreenMediatorOf;

    // What the view button of the comparison pop-up does, for the arena and for this
    // screen's way back: side 1 the opponent's heroes, any other the own line-up.
    static void openSide(UIManager& ui, const UserData& user, std::int32_t side, const ContrastHeroInfoScreen::HeroPtr& hero,
                         ContrastHeroInfoScreen::Opponent opponent, std::vector<ContrastHeroInfoScreen::HeroPtr> heroes);
    // The pop-up's next view press opens this screen (once; the pop-up drops it as it closes).
    static void listen(ContrastHeroScreen& popUp, UIManager& ui, const UserData& user,
                       ContrastHeroInfoScreen::Opponent opponent, std::vector<ContrastHeroInfoScreen::HeroPtr> heroes);

private:
    void subscribe() override;
};

}  // namespace game
