#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The data sync after gateway login finished.
class PlayerLoginAllRightSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "PlayerLoginAllRightSignal";
};

}  // namespace game
