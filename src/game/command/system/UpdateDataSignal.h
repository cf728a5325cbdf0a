#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// Player data changed.
class UpdateDataSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "UpdateDataSignal";
};

}  // namespace game
