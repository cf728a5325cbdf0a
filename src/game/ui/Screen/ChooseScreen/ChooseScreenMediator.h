#pragma once
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ChooseScreenMediator : public BaseScreenMediatorOf<ChooseScreen> {
public:
    using BaseScreenMediatorOf<ChooseScreen>::BaseScreenMediatorOf;
};

}  // namespace game
