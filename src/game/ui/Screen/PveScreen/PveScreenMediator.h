#pragma once
#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class PveScreenMediator : public BaseScreenMediatorOf<PveScreen> {
public:
    using BaseScreenMediatorOf<PveScreen>::BaseScreenMediatorOf;
};

}  // namespace game
