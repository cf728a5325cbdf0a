#pragma once
#include <cstdint>

#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "game/ui/Screen/ShopScreen/StrangeShop.h"

namespace game {

class BaseScreenMediator;
class UIManager;
class UserData;

// The purchase and the refresh every member of the strange-shop family sends alike, with
// the sending mediator's request helper.
namespace StrangeShopRequests {

using Ask = GatewayClienAndGameShop_Clien2GameStrangeShopInfo;
using Contents = GatewayClienAndGameShop_Game2ClienStrangeShopInfo;
using Pushed = GatewayClienAndGameShop_Game2ClienStrangeShopUpdate;

// The local price check with its toast, then 35_5 (type, position); "购买成功！" on 0.
void buy(BaseScreenMediator& m, UIManager& ui, const UserData* user, std::int32_t type, const StrangeShop::Entry& e,
         std::int32_t position);
// 35_7 (type); its reply is only tested, the contents come by the push.
void refresh(BaseScreenMediator& m, const UserData* user, std::int32_t type);

}  // namespace StrangeShopRequests

}  // namespace game
