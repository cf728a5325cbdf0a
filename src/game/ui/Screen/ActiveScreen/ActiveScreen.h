#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class ActiveScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "ActiveScreen";
    ActiveScreen() : PlaceholderScreen(NAME, "") {}
};

}  // namespace game
