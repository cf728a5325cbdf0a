#pragma once
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class NowDamageScreenMediator : public BaseScreenMediatorOf<NowDamageScreen> {
public:
    using BaseScreenMediatorOf<NowDamageScreen>::BaseScreenMediatorOf;
};

}  // namespace game
