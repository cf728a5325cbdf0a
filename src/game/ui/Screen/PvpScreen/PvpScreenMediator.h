#pragma once
#include <string>

#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The arena's mediator: asks for the list on every show (the own row sorted in by rank),
// sends a challenge or a look at an opponent's line-up, and asks for a purchase when the
// day's fights are used.
class PvpScreenMediator : public BaseScreenMediatorOf<PvpScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onList(const GatewayClienAndGamePVP_Game2ClienPVPList& reply);
    void onTz(const SOfflinePlayerInfoPvpToClient& row, const std::string& button);
    void onLook(const SOfflinePlayerInfoPvpToClient& row, const GatewayClienAndGamePVP_Game2ClienPVPAtkInfo& reply);

    SOfflinePlayerInfoPvpToClient pressed_;
};

}  // namespace game
