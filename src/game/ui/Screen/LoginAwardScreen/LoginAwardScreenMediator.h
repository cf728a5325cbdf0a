#pragma once
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class LoginAwardScreenMediator : public BaseScreenMediatorOf<LoginAwardScreen> {
public:
    using BaseScreenMediatorOf<LoginAwardScreen>::BaseScreenMediatorOf;
};

}  // namespace game
