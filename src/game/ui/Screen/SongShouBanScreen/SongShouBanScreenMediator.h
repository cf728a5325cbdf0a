#pragma once
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The giveaway page keeps whatever music was playing: its showing asks for none.
class SongShouBanScreenMediator : public BaseScreenMediatorOf<SongShouBanScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override {}
};

}  // namespace game
