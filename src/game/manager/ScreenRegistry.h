#pragma once
#include <vector>

#include "game/ui/base/ScreenRegistration.h"

namespace game {

// Every screen the screen manager shows, in registration order: the main menu on the
// menu navigator, the other 60 on the content navigator; six are built anew on each show.
class ScreenRegistry {
public:
    static const std::vector<ScreenRegistration>& rows();
};

}  // namespace game
