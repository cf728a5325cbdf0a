#pragma once
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class TiaozhanScreenMediator : public BaseScreenMediatorOf<TiaozhanScreen> {
public:
    using BaseScreenMediatorOf<TiaozhanScreen>::BaseScreenMediatorOf;
};

}  // namespace game
