#pragma once
#include "game/command/game/PickerMoveSignal.h"
#include "game/command/network/NetworkCommand.h"
#include "runtime/context/Command.h"

namespace game {

// Sends a picker's move and waits for its reply; the command, and its reply listener with
// it, goes at the reply or when the wait fails.
class PickerMoveCommand : public rt::Command, public NetworkCommand {
public:
    explicit PickerMoveCommand(rt::Injector& injector);
    void execute(const PickerMove& move);
};

}  // namespace game
