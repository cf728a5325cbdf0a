#pragma once
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CreatHeroScreenMediator : public BaseScreenMediatorOf<CreatHeroScreen> {
public:
    using BaseScreenMediatorOf<CreatHeroScreen>::BaseScreenMediatorOf;
};

}  // namespace game
