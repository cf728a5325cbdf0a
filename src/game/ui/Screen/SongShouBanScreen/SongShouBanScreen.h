#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class SongShouBanScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "SongShouBanScreen";
    SongShouBanScreen() : PlaceholderScreen(NAME, "ActiveScreen") {}
};

}  // namespace game
