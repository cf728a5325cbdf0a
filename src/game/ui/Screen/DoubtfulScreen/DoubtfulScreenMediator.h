#pragma once
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class DoubtfulScreenMediator : public BaseScreenMediatorOf<DoubtfulScreen> {
public:
    using BaseScreenMediatorOf<DoubtfulScreen>::BaseScreenMediatorOf;
};

}  // namespace game
