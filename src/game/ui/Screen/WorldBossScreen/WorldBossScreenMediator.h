#pragma once
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class WorldBossScreenMediator : public BaseScreenMediatorOf<WorldBossScreen> {
public:
    using BaseScreenMediatorOf<WorldBossScreen>::BaseScreenMediatorOf;
};

}  // namespace game
