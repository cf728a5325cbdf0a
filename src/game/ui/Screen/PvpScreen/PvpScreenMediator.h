#pragma once
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class PvpScreenMediator : public BaseScreenMediatorOf<PvpScreen> {
public:
    using BaseScreenMediatorOf<PvpScreen>::BaseScreenMediatorOf;
};

}  // namespace game
