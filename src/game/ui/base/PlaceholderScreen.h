#pragma once
#include <string>

#include "game/ui/base/BaseScreen.h"

namespace game {

// A registered screen whose own layout and behaviour are not built yet: it shows its
// name, so a screen change to it can be seen.
class PlaceholderScreen : public BaseScreen {
public:
    PlaceholderScreen(std::string name, std::string useAssetName) : BaseScreen(std::move(name), std::move(useAssetName)) {}

protected:
    void initialize() override;
};

}  // namespace game
