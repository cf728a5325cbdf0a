#pragma once
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class GreatWaterWayScreenMediator : public BaseScreenMediatorOf<GreatWaterWayScreen> {
public:
    using BaseScreenMediatorOf<GreatWaterWayScreen>::BaseScreenMediatorOf;
};

}  // namespace game
