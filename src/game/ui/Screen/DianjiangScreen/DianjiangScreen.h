#pragma once
#include <functional>

#include "game/ui/base/PlaceholderScreen.h"

namespace game {

class Mall;

// Registered under its id; until its own screen is built it only shows its name.
class DianjiangScreen : public PlaceholderScreen {
public:
    static constexpr const char* NAME = "DianjiangScreen";
    DianjiangScreen() : PlaceholderScreen(NAME, "ShopScreen") {}
    void setData(const Mall* row, bool) { selected = row; }
    const Mall* selected = nullptr;
    std::function<void()> updateFun;
};

}  // namespace game
