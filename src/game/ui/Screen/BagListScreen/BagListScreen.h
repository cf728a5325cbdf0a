#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class BagListScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "BagListScreen";
    BagListScreen() : PlaceholderScreen(NAME, "ChooseScreen") {}
};

}  // namespace game
