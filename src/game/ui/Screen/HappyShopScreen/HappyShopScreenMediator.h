#pragma once
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HappyShopScreenMediator : public BaseScreenMediatorOf<HappyShopScreen> {
public:
    using BaseScreenMediatorOf<HappyShopScreen>::BaseScreenMediatorOf;
};

}  // namespace game
