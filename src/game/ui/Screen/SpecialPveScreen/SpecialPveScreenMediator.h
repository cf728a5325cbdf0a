#pragma once
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class SpecialPveScreenMediator : public BaseScreenMediatorOf<SpecialPveScreen> {
public:
    using BaseScreenMediatorOf<SpecialPveScreen>::BaseScreenMediatorOf;
};

}  // namespace game
