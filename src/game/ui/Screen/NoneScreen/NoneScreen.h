#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class NoneScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "NoneScreen";
    NoneScreen() : PlaceholderScreen(NAME, "") {}
};

}  // namespace game
