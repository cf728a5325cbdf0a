#pragma once
#include <memory>

#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/skill/AutoFight.h"
#include "runtime/signal/Signal.h"

namespace game {

// Fight an opponent in the idle battle: (the arena or plunder record, its line-up reply 36_4).
class EnterPvpBattleSignal
    : public rt::Signal<const AutoFight::Opponent&, const GatewayClienAndGamePVP_Game2ClienPVPAtkInfo&> {
public:
    static constexpr const char* kName = "EnterPvpBattleSignal";
};

}  // namespace game
