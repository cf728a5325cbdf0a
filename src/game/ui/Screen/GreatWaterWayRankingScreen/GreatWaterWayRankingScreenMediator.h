#pragma once
#include "game/ui/Screen/GreatWaterWayRankingScreen/GreatWaterWayRankingScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sends nothing; the catalogue row shows the head bar.
class GreatWaterWayRankingScreenMediator : public BaseScreenMediatorOf<GreatWaterWayRankingScreen> {
public:
    using BaseScreenMediatorOf<GreatWaterWayRankingScreen>::BaseScreenMediatorOf;
};

}  // namespace game
