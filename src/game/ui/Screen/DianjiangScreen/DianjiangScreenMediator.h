#pragma once
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class DianjiangScreenMediator : public BaseScreenMediatorOf<DianjiangScreen> {
public:
    using BaseScreenMediatorOf<DianjiangScreen>::BaseScreenMediatorOf;
};

}  // namespace game
