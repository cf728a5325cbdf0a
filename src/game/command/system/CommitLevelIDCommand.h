#pragma once
#include <cstdint>

#include "runtime/context/Command.h"

namespace game {

// Nothing to do: the formation slots listen to the signal themselves.
class CommitLevelIDCommand : public rt::Command {
public:
    void execute(std::int32_t) {}
};

}  // namespace game
