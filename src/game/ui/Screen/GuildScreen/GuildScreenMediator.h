#pragma once
#include "game/ui/Screen/GuildScreen/GuildScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class GuildScreenMediator : public BaseScreenMediatorOf<GuildScreen> {
public:
    using BaseScreenMediatorOf<GuildScreen>::BaseScreenMediatorOf;
};

}  // namespace game
