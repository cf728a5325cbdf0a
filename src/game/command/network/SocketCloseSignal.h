#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// A connection was lost; ends pending modal waits.
class SocketCloseSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "SocketCloseSignal";
};

}  // namespace game
