#pragma once
#include "game/ui/Screen/StartStoryScreen/StartStoryScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class StartStoryScreenMediator : public BaseScreenMediatorOf<StartStoryScreen> {
public:
    using BaseScreenMediatorOf<StartStoryScreen>::BaseScreenMediatorOf;
};

}  // namespace game
