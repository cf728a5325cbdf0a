#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The gateway login (11_1) timed out or lost its connection before its 11_4 came: the
// server choice may be confirmed again, on a fresh connection.
class GatewayLoginFailedSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "GatewayLoginFailedSignal";
};

}  // namespace game
