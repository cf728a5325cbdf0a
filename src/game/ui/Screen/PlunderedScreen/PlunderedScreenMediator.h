#pragma once
#include "game/ui/Screen/PlunderedScreen/PlunderedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class PlunderedScreenMediator : public BaseScreenMediatorOf<PlunderedScreen> {
public:
    using BaseScreenMediatorOf<PlunderedScreen>::BaseScreenMediatorOf;
};

}  // namespace game
