#pragma once
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class EquipAdvancedHighScreenMediator : public BaseScreenMediatorOf<EquipAdvancedHighScreen> {
public:
    using BaseScreenMediatorOf<EquipAdvancedHighScreen>::BaseScreenMediatorOf;
};

}  // namespace game
