#pragma once
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class MenuScreenMediator : public BaseScreenMediatorOf<MenuScreen> {
public:
    using BaseScreenMediatorOf<MenuScreen>::BaseScreenMediatorOf;
};

}  // namespace game
