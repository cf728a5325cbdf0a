#pragma once
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HeroLevelUpScreenMediator : public BaseScreenMediatorOf<HeroLevelUpScreen> {
public:
    using BaseScreenMediatorOf<HeroLevelUpScreen>::BaseScreenMediatorOf;
};

}  // namespace game
