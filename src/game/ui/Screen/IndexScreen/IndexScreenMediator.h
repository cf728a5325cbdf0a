#pragma once
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class IndexScreenMediator : public BaseScreenMediatorOf<IndexScreen> {
public:
    using BaseScreenMediatorOf<IndexScreen>::BaseScreenMediatorOf;
};

}  // namespace game
