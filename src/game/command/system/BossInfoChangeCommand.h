#pragma once
#include "runtime/context/Command.h"

namespace game {

// The world-boss screen reads the hit itself; the command has nothing to do.
class BossInfoChangeCommand : public rt::Command {
public:
    void execute() {}
};

}  // namespace game
