#pragma once
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ExploreScreenMediator : public BaseScreenMediatorOf<ExploreScreen> {
public:
    using BaseScreenMediatorOf<ExploreScreen>::BaseScreenMediatorOf;
};

}  // namespace game
