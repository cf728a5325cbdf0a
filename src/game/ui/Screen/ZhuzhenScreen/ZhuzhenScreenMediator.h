#pragma once
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ZhuzhenScreenMediator : public BaseScreenMediatorOf<ZhuzhenScreen> {
public:
    using BaseScreenMediatorOf<ZhuzhenScreen>::BaseScreenMediatorOf;
};

}  // namespace game
