/*
 * Builds the ranking's sprite from its layout and places the screen in the entry screen's group,
 * with no listeners or data.
 */
#include "game/ui/Screen/GreatWaterWayRankingScreen/GreatWaterWayRankingScreen.h"

#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"

namespace game {

GreatWaterWayRankingScreen::GreatWaterWayRankingScreen() : BaseScreen(NAME, GreatWaterWayScreen::kGroup) {}

void GreatWaterWayRankingScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_greatWaterWayRankingScreen");
}

}  // namespace game
