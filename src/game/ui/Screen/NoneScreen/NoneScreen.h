#pragma once
#include "game/ui/base/BaseScreen.h"

namespace game {

// An empty screen that only makes the menu layer visible (reached by name: guide data or
// the console's "changeUI").
class NoneScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "NoneScreen";
    NoneScreen() : BaseScreen(NAME) {}
};

}  // namespace game
