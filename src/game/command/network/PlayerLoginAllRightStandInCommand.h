#pragma once
#include "runtime/context/Command.h"

namespace game {

// Until the idle battle is wired to the server, the end of the data sync only marks the
// player as logged in and shows the home screen under the main menu.
class PlayerLoginAllRightStandInCommand : public rt::Command {
public:
    void execute();
};

}  // namespace game
