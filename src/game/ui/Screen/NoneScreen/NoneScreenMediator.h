#pragma once
#include "game/ui/Screen/NoneScreen/NoneScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class NoneScreenMediator : public BaseScreenMediatorOf<NoneScreen> {
public:
    using BaseScreenMediatorOf<NoneScreen>::BaseScreenMediatorOf;
};

}  // namespace game
