#pragma once
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HeroAdvancedHighScreenMediator : public BaseScreenMediatorOf<HeroAdvancedHighScreen> {
public:
    using BaseScreenMediatorOf<HeroAdvancedHighScreen>::BaseScreenMediatorOf;
};

}  // namespace game
