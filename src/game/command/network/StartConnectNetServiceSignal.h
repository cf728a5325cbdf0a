#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The first load ended: start the network.
class StartConnectNetServiceSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "StartConnectNetServiceSignal";
};

}  // namespace game
