#pragma once
#include <string>

#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class AutoFight;
struct GatewayClienAndGameBattle_Game2ClienBossInfo;
struct GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;

// The world boss's mediator: asks the boss's state (28_8) when the boss is set, after a
// push that kills it and after the boss-over push; starts the fight in the idle battle,
// which reports the hits; cheers (28_10); opens the ranking and the report pop-ups; shows
// other players' hits of the shown boss.
class WorldBossScreenMediator : public BaseScreenMediatorOf<WorldBossScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void askState();
    void onState(const GatewayClienAndGameBattle_Game2ClienBossInfo& reply);
    void onButton(const std::string& name);
    void onHit(const GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss& push);
    AutoFight* fight() const;
};

}  // namespace game
