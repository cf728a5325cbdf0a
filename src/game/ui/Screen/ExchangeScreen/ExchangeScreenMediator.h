#pragma once
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ExchangeScreenMediator : public BaseScreenMediatorOf<ExchangeScreen> {
public:
    using BaseScreenMediatorOf<ExchangeScreen>::BaseScreenMediatorOf;
};

}  // namespace game
