#pragma once
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class GreatWaterWayCheckPointScreenMediator : public BaseScreenMediatorOf<GreatWaterWayCheckPointScreen> {
public:
    using BaseScreenMediatorOf<GreatWaterWayCheckPointScreen>::BaseScreenMediatorOf;
};

}  // namespace game
