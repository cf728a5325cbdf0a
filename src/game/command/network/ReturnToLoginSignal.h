#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// Back to login for a new one, as the lost-connection dialogs do: the network start-up
// runs its reset.
class ReturnToLoginSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "ReturnToLoginSignal";
};

}  // namespace game
