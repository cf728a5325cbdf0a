#pragma once
#include "game/ui/Screen/RoberScreen/RoberScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class RoberScreenMediator : public BaseScreenMediatorOf<RoberScreen> {
public:
    using BaseScreenMediatorOf<RoberScreen>::BaseScreenMediatorOf;
};

}  // namespace game
