#pragma once
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class HerosListScreenMediator : public BaseScreenMediatorOf<HerosListScreen> {
public:
    using BaseScreenMediatorOf<HerosListScreen>::BaseScreenMediatorOf;
};

}  // namespace game
