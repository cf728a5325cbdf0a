/*
 * Sends the purchase and the refresh of a strange shop through the mediator passed in, and does
 * nothing without user data.
 */
#include "game/ui/Screen/HappyShopScreen/StrangeShopRequests.h"

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseScreenMediator.h"

namespace game::StrangeShopRequests {

namespace {
using Buy = GatewayClienAndGameShop_Clien2GameStrangeShopBuy;
using Bought = GatewayClienAndGameShop_Game2ClienStrangeShopBuy;
using Renew = GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate;
using Renewed = GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate;
}  // namespace

void buy(BaseScreenMediator& m, UIManager& ui, const UserData* user, std::int32_t type, const StrangeShop::Entry& e,
         std::int32_t position) {
    if (!user) return;
    auto toast = [&ui](const std::string& text) { ui.ShowMessage(text, UIManager::BASEMESSAGE); };
    // The entry's sale price is parsed and checked first; when the user can't pay, the purchase
    // ends here and no request goes out.
    if (!StrangeShop::affordable(*user, StrangeShop::price(e.salePrice), toast)) return;
    UIManager* shown = &ui;  // outlives every mediator
    BaseScreenMediator* self = &m;
    // The shop is told the type and the row's position, not the item, so the position must be the
    // one the entry has in the contents last shown.
    m.request<Bought>(Session::Gateway, Buy::SNew(user->accountID, type, position), Wait::Modal,
                      [self, shown](const Bought& reply) {
                          // The success message depends on the reply's code, not on the local
                          // price check having passed.
                          if (self->IsRightResCode(reply.dwResult)) shown->ShowMessage(StrangeShop::kBought, UIManager::BASEMESSAGE);
                      });
}

void refresh(BaseScreenMediator& m, const UserData* user, std::int32_t type) {
    if (!user) return;
    BaseScreenMediator* self = &m;
    m.request<Renewed>(Session::Gateway, Renew::SNew(user->accountID, type), Wait::Modal,
                       [self](const Renewed& reply) { self->IsRightResCode(reply.dwResult); });
}

}  // namespace game::StrangeShopRequests
