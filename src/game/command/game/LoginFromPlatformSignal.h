#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// Log in through the channel SDK; the flag is isNew.
class LoginFromPlatformSignal : public rt::Signal<bool> {
public:
    static constexpr const char* kName = "LoginFromPlatformSignal";
};

}  // namespace game
