#pragma once
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HeroAdvancedScreenMediator : public BaseScreenMediatorOf<HeroAdvancedScreen> {
public:
    using BaseScreenMediatorOf<HeroAdvancedScreen>::BaseScreenMediatorOf;
};

}  // namespace game
