#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class HerosScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "HerosScreen";
    HerosScreen() : PlaceholderScreen(NAME, "") {}

    // Shows the page of the line-up hero in that slot.
    void scrollToPos(int slot) { shownPos = slot; }
    int shownPos = -1;
};

}  // namespace game
