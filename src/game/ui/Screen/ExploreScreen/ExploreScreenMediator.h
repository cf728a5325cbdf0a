#pragma once
#include <string>

#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class AutoFight;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryRun;

// Exploration's mediator: starts and pauses the idle battle's runs, shows each run's
// coins, experience and multiplier as list messages and resumes the encounter in progress
// on every show; without tries both buttons ask for the purchase of tries.
class ExploreScreenMediator : public BaseScreenMediatorOf<ExploreScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onLeave() override;
    void update();
    void onTs(const std::string& button);
    void onAward(const GatewayClienAndGameDescovery_Game2ClienDescoveryRun& reply);
    AutoFight* fight() const;
};

}  // namespace game
