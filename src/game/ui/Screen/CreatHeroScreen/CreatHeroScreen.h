#pragma once
#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class CreatHeroScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "CreatHeroScreen";
    CreatHeroScreen() : PlaceholderScreen(NAME, "LoginScreen") {}
};

}  // namespace game
