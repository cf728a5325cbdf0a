#pragma once
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HerosScreenMediator : public BaseScreenMediatorOf<HerosScreen> {
public:
    using BaseScreenMediatorOf<HerosScreen>::BaseScreenMediatorOf;
};

}  // namespace game
