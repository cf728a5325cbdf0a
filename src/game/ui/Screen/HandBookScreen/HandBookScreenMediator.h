#pragma once
#include "game/ui/Screen/HandBookScreen/HandBookScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HandBookScreenMediator : public BaseScreenMediatorOf<HandBookScreen> {
public:
    using BaseScreenMediatorOf<HandBookScreen>::BaseScreenMediatorOf;
};

}  // namespace game
