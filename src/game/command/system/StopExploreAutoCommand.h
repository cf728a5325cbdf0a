#pragma once
#include <cstdint>

#include "runtime/context/Command.h"

namespace game {

// Nothing to do in this client.
class StopExploreAutoCommand : public rt::Command {
public:
    void execute() {}
};

}  // namespace game
