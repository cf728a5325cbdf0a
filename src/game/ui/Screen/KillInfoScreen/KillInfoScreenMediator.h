#pragma once
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class KillInfoScreenMediator : public BaseScreenMediatorOf<KillInfoScreen> {
public:
    using BaseScreenMediatorOf<KillInfoScreen>::BaseScreenMediatorOf;
};

}  // namespace game
