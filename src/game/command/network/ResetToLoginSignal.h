#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// Back to login for a new one, as after a lost connection; the network start-up runs the
// reset. Lets a part that has no hold on the start-up command close its own warning so.
class ResetToLoginSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "ResetToLoginSignal";
};

}  // namespace game
