#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// Enter a map's battle by map id.
class EnterBattleSignal : public rt::Signal<std::int32_t> {
public:
    static constexpr const char* kName = "EnterBattleSignal";
};

}  // namespace game
