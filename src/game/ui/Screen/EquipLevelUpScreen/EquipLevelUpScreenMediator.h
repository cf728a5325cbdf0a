#pragma once
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class EquipLevelUpScreenMediator : public BaseScreenMediatorOf<EquipLevelUpScreen> {
public:
    using BaseScreenMediatorOf<EquipLevelUpScreen>::BaseScreenMediatorOf;
};

}  // namespace game
