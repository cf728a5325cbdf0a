#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The world boss is over.
class BossOverSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "BossOverSignal";
};

}  // namespace game
