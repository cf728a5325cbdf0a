#pragma once
#include <string>

#include "game/ui/base/PlaceholderScreen.h"

namespace game {

// Registered under its id; until its own screen is built it only shows its name.
class ActiveScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "ActiveScreen";
    ActiveScreen() : PlaceholderScreen(NAME, "") {}

    // Shows the activity page of that screen id, or of that operation id.
    void gotoScreen(const std::string& screenId) { page = screenId; }
    void gotoScreenByOperaitonID(int operationId) { page = "operation " + std::to_string(operationId); }
    std::string page;
};

}  // namespace game
