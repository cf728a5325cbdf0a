#pragma once
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class AutoFightScreenMediator : public BaseScreenMediatorOf<AutoFightScreen> {
public:
    using BaseScreenMediatorOf<AutoFightScreen>::BaseScreenMediatorOf;
};

}  // namespace game
