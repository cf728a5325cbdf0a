#pragma once
#include <cstdint>
#include <functional>

#include "runtime/signal/Signal.h"

namespace game {

class Map;

// Sweep a checkpoint: (the caller's callback, told whether the sweep was accepted; the Map
// row; the number of sweeps).
class EnterSaodangBattleSignal : public rt::Signal<std::function<void(bool)>, const Map&, std::int32_t> {
public:
    static constexpr const char* kName = "EnterSaodangBattleSignal";
};

}  // namespace game
