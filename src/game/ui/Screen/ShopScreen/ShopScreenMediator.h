#pragma once
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ShopScreenMediator : public BaseScreenMediatorOf<ShopScreen> {
public:
    using BaseScreenMediatorOf<ShopScreen>::BaseScreenMediatorOf;
};

}  // namespace game
