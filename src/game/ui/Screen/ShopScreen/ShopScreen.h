#pragma once
#include <string>

#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class ShopScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "ShopScreen";
    ShopScreen() : PlaceholderScreen(NAME, "") {}

    // Selects a tab by its button name ("Btn_dj", "Btn_sc", "Btn_lb", "Btn_chongzhi").
    void showScreen(const std::string& tab) { selectedTab = tab; }
    std::string selectedTab;
};

}  // namespace game
