#pragma once
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ChoosesScreenMediator : public BaseScreenMediatorOf<ChoosesScreen> {
public:
    using BaseScreenMediatorOf<ChoosesScreen>::BaseScreenMediatorOf;
};

}  // namespace game
