#pragma once
#include <string>

#include "runtime/context/Command.h"
#include "runtime/log/Log.h"

namespace game {

// Mapped to the signals whose real commands belong to modules not built yet: it only
// tells the console that the signal was dispatched, so the wiring can be seen working.
template <class S>
class StandInCommand : public rt::Command {
public:
    template <class... A>
    void execute(A&&...) {
        rt::log("start", std::string(S::kName) + " dispatched; its command is not part of this build yet");
    }
};

}  // namespace game
