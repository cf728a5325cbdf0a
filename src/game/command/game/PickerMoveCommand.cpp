/*
 * Hands itself to the move's start function as the request helper, and stays alive until the done
 * callback releases it.
 */
#include "game/command/game/PickerMoveCommand.h"

#include "game/command/network/NetworkRequestContext.h"

namespace game {

PickerMoveCommand::PickerMoveCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "PickerMoveCommand") {}

void PickerMoveCommand::execute(const PickerMove& move) {
    if (!move.start) return;
    // Must precede start, which may call done.
    keepAlive();
    move.start(*this, [this] { release(); });
}

}  // namespace game
