#pragma once
#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class StengthAwardScreenMediator : public BaseScreenMediatorOf<StengthAwardScreen> {
public:
    using BaseScreenMediatorOf<StengthAwardScreen>::BaseScreenMediatorOf;
};

}  // namespace game
