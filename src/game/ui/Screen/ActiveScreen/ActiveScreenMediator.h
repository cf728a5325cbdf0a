#pragma once
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ActiveScreenMediator : public BaseScreenMediatorOf<ActiveScreen> {
public:
    using BaseScreenMediatorOf<ActiveScreen>::BaseScreenMediatorOf;
};

}  // namespace game
