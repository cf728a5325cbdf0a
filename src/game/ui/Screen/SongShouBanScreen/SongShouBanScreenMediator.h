#pragma once
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class SongShouBanScreenMediator : public BaseScreenMediatorOf<SongShouBanScreen> {
public:
    using BaseScreenMediatorOf<SongShouBanScreen>::BaseScreenMediatorOf;
};

}  // namespace game
