#pragma once
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HappyShopIIScreenMediator : public BaseScreenMediatorOf<HappyShopIIScreen> {
public:
    using BaseScreenMediatorOf<HappyShopIIScreen>::BaseScreenMediatorOf;
};

}  // namespace game
