#pragma once
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class AirBorneScreenMediator : public BaseScreenMediatorOf<AirBorneScreen> {
public:
    using BaseScreenMediatorOf<AirBorneScreen>::BaseScreenMediatorOf;
};

}  // namespace game
