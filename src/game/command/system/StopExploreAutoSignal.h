#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// Stop automatic exploration.
class StopExploreAutoSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "StopExploreAutoSignal";
};

}  // namespace game
