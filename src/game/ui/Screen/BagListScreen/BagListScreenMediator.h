#pragma once
#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class BagListScreenMediator : public BaseScreenMediatorOf<BagListScreen> {
public:
    using BaseScreenMediatorOf<BagListScreen>::BaseScreenMediatorOf;
};

}  // namespace game
