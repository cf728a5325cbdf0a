#pragma once
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class BossListScreenMediator : public BaseScreenMediatorOf<BossListScreen> {
public:
    using BaseScreenMediatorOf<BossListScreen>::BaseScreenMediatorOf;
};

}  // namespace game
