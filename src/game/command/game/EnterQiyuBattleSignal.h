#pragma once
#include <cstdint>

#include "game/network/packets/classes/SDescoveryInfoToClient.h"
#include "runtime/signal/Signal.h"

namespace game {

// Enter an adventure checkpoint's board battle: (map id, the discovery record).
class EnterQiyuBattleSignal : public rt::Signal<std::int32_t, const SDescoveryInfoToClient&> {
public:
    static constexpr const char* kName = "EnterQiyuBattleSignal";
};

}  // namespace game
