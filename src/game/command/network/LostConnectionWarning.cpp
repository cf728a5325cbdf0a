#include "game/command/network/LostConnectionWarning.h"

#include <utility>

#include "game/command/network/ResetToLoginSignal.h"
#include "game/command/network/SessionUi.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "runtime/context/Injector.h"

namespace game {

LostConnectionWarning::LostConnectionWarning(rt::Injector& injector) : in_(injector) {}

void LostConnectionWarning::show(const char* text, bool resets) {
    resets_ = resets_ || resets;
    if (up_) return;
    up_ = true;
    // The screen manager joins the context after this object may have been made.
    in_.getInstance<SessionUi>().showPrompt(StartConnectNetServiceCommand::kWarningHead, text, [this] {
        up_ = false;
        if (std::exchange(resets_, false)) in_.getInstance<ResetToLoginSignal>().dispatch();
    });
}

}  // namespace game
