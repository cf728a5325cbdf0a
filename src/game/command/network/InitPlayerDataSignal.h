#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The player-data sync after gateway login; true (isDel) removes the push listeners that
// earlier dispatches installed.
class InitPlayerDataSignal : public rt::Signal<bool> {
public:
    static constexpr const char* kName = "InitPlayerDataSignal";
};

}  // namespace game
