#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The reset to login has run: what the session left running (a guide step, the login's
// battle reports) ends with it, so the next login starts clean.
class SessionEndedSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "SessionEndedSignal";
};

}  // namespace game
