#pragma once
#include "game/ui/Screen/TreasureListScreen/TreasureListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class TreasureListScreenMediator : public BaseScreenMediatorOf<TreasureListScreen> {
public:
    using BaseScreenMediatorOf<TreasureListScreen>::BaseScreenMediatorOf;
};

}  // namespace game
