#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sells coins for diamonds (38_9): a price above the diamonds offers the recharge instead;
// a granted use shows the coins paid as a list message. Redraws on every data update.
class ZhaocaiScreenMediator : public BaseScreenMediatorOf<ZhaocaiScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    ZhaocaiScreen::Counts counts() const;
    void refresh();
    void use();
    void onUsed(const GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive& reply);
};

}  // namespace game
