#pragma once
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class LevelAwardScreenMediator : public BaseScreenMediatorOf<LevelAwardScreen> {
public:
    using BaseScreenMediatorOf<LevelAwardScreen>::BaseScreenMediatorOf;
};

}  // namespace game
