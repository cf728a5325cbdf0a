#pragma once
#include <cstdint>

#include "game/network/packets/classes/SStorehousePVEToClient.h"
#include "runtime/signal/Signal.h"

namespace game {

// Enter a storehouse checkpoint's board battle: (map id, the storehouse record).
class EnterTeshuBattleSignal : public rt::Signal<std::int32_t, const SStorehousePVEToClient&> {
public:
    static constexpr const char* kName = "EnterTeshuBattleSignal";
};

}  // namespace game
