#pragma once
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class EquipAdvancedScreenMediator : public BaseScreenMediatorOf<EquipAdvancedScreen> {
public:
    using BaseScreenMediatorOf<EquipAdvancedScreen>::BaseScreenMediatorOf;
};

}  // namespace game
