#pragma once
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class GongGaoScreenMediator : public BaseScreenMediatorOf<GongGaoScreen> {
public:
    using BaseScreenMediatorOf<GongGaoScreen>::BaseScreenMediatorOf;
};

}  // namespace game
