#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "runtime/signal/Signal.h"

namespace game {

// Someone hit the world boss; the world-boss screen listens. Its mapped command does nothing.
class BossInfoChangeSignal : public rt::Signal<const GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss&> {
public:
    static constexpr const char* kName = "BossInfoChangeSignal";
};

}  // namespace game
