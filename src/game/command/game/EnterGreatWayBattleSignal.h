#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// Voyage trial fight: map id, HP factor, attack factor.
class EnterGreatWayBattleSignal : public rt::Signal<std::int32_t, double, double> {
public:
    static constexpr const char* kName = "EnterGreatWayBattleSignal";
};

}  // namespace game
