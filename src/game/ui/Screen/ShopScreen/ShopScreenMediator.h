#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Opens on the draw tab (a caller's init callback picks another afterwards), buys mall rows
// and packs (35_1) after the price check, hands recharge rows to the recharge flow, opens
// the draw pop-up for a draw row, and runs the strange-shop tabs (35_3, 35_5, 35_7 and the
// push 35_10, applied only to the shop type of the selected tab).
class ShopScreenMediator : public BaseScreenMediatorOf<ShopScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onBuy(const Mall* row);
    void onOpen(const Mall* row);
    void onRecharge(const Recharge* row);
    void onDescovery(std::int32_t type);
    void onStrangeBuy(const StrangeShop::Entry& entry, std::int32_t position);
    void onRefresh(std::int32_t type);
    std::vector<StrangeShop::Entry> entries(const SStrangeShopInfoToClient& info) const;
};

}  // namespace game
