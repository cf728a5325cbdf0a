#pragma once
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class EquipListScreenMediator : public BaseScreenMediatorOf<EquipListScreen> {
public:
    using BaseScreenMediatorOf<EquipListScreen>::BaseScreenMediatorOf;
};

}  // namespace game
