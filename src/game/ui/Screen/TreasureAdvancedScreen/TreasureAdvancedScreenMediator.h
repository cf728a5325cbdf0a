#pragma once
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class TreasureAdvancedScreenMediator : public BaseScreenMediatorOf<TreasureAdvancedScreen> {
public:
    using BaseScreenMediatorOf<TreasureAdvancedScreen>::BaseScreenMediatorOf;
};

}  // namespace game
