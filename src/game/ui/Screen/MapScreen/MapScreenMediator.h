#pragma once
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class MapScreenMediator : public BaseScreenMediatorOf<MapScreen> {
public:
    using BaseScreenMediatorOf<MapScreen>::BaseScreenMediatorOf;
};

}  // namespace game
