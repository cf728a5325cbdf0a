#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class HappyShopScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "HappyShopScreen";
    HappyShopScreen() : PlaceholderScreen(NAME, "") {}

    // Selects the shop tab at that position (of the tab control "tab_shangcheng").
    void selectShopTab(int index) { shopTab = index; }
    int shopTab = -1;
};

}  // namespace game
