#pragma once
#include <vector>

#include "game/ui/base/ScreenRegistration.h"

namespace game {

// The screen catalogue: every screen the screen manager shows, in registration order (the
// main menu on the menu navigator, the other 60 on the content navigator; six are built
// anew on each show), the routes that name a concrete screen and the pop-up catalogue's
// kit. It sits on top of the screens, their mediators and the pop-ups, beside the start-up
// that hands it to the manager.
class ScreenRegistry {
public:
    static const std::vector<ScreenRegistration>& rows();
    static ScreenCatalogue catalogue();
};

}  // namespace game
