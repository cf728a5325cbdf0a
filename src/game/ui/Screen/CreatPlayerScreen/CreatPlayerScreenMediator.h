#pragma once
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CreatPlayerScreenMediator : public BaseScreenMediatorOf<CreatPlayerScreen> {
public:
    using BaseScreenMediatorOf<CreatPlayerScreen>::BaseScreenMediatorOf;
};

}  // namespace game
