#pragma once
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class EquipSmeltScreenMediator : public BaseScreenMediatorOf<EquipSmeltScreen> {
public:
    using BaseScreenMediatorOf<EquipSmeltScreen>::BaseScreenMediatorOf;
};

}  // namespace game
