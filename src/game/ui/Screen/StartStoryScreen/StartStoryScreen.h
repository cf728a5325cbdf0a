#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class StartStoryScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "StartStoryScreen";
    StartStoryScreen() : PlaceholderScreen(NAME, "") {}
};

}  // namespace game
