#pragma once
#include <string>

#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// A claim goes out as 40_5 (the page redrawn on success, the server's pushes having come
// first); a "充值" button takes the go-to-recharge route; the month card goes to the
// recharge flow, which redraws the page once paid.
class ExchangeScreenMediator : public BaseScreenMediatorOf<ExchangeScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onClaim(const Exchange* row, const std::string& label);
    void onClaimed(const GatewayClienAndGameExchange_Game2ClienChangeAward& reply);
    void onBuyCard(const Recharge* row);
};

}  // namespace game
