#pragma once
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ZhaocaiScreenMediator : public BaseScreenMediatorOf<ZhaocaiScreen> {
public:
    using BaseScreenMediatorOf<ZhaocaiScreen>::BaseScreenMediatorOf;
};

}  // namespace game
