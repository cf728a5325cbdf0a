#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Asks for the selected shop's contents on each change of tab (35_3), applies a reply or
// push (35_10) only of the selected type, buys after the local price check (35_5) and
// refreshes (35_7).
class HappyShopScreenMediator : public BaseScreenMediatorOf<HappyShopScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void shown(const SStrangeShopInfoToClient& info);
};

}  // namespace game
