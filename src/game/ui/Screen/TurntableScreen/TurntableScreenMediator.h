#pragma once
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class TurntableScreenMediator : public BaseScreenMediatorOf<TurntableScreen> {
public:
    using BaseScreenMediatorOf<TurntableScreen>::BaseScreenMediatorOf;
};

}  // namespace game
