/*
 * Connects the shop screen's signals to server requests, pop-ups and the recharge flow. A tap
 * travels from the view's signal to a handler here, and the reply or callback comes back as
 * update, openShop or updateShop on the view. The strange-shop handlers rely on the view's index,
 * which names the shop type of the selected tab and is -1 on the other tabs.
 */
#include "game/ui/Screen/ShopScreen/ShopScreenMediator.h"

#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Mall.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/HappyShopScreen/StrangeShopRequests.h"
#include "game/utils/TimeLabel.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Buy = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem;
using Bought = GatewayClienAndGameShop_Game2ClienShopAckBuyItem;
using StrangeShopRequests::Ask;
using StrangeShopRequests::Contents;
using StrangeShopRequests::Pushed;
}  // namespace

void ShopScreenMediator::subscribe() {
    on(view().buySignal, &ShopScreenMediator::onBuy);
    on(view().openSignal, &ShopScreenMediator::onOpen);
    on(view().chongzhiSignal, &ShopScreenMediator::onRecharge);
    on(view().openDescoverySignal, &ShopScreenMediator::onDescovery);
    on(view().buyQYSignal, &ShopScreenMediator::onStrangeBuy);
    on(view().shuaxinSignal, &ShopScreenMediator::onRefresh);
    on(view().vipSignal, [this] { uiManager.ShowPopScreen<VipScreen>(PopUpInstance::Cached, PopUpMode::Modal); });
    listen<Pushed>([this](const Pushed& push) {
        const auto& info = push.stStrangeShopInfoToClient;
        // A push for another shop type is dropped, and -1 matches neither strange-shop tab. If the
        // tab was just tapped and another page is still up, only the time label changes, because
        // updateShop ignores rows until its page is active.
        if (info.dwShopType != view().index) return;
        if (view().timeLabelCtrl) view().timeLabelCtrl->setValue(info.dwUpdateTime);
        view().updateShop(entries(info));
    });
}

void ShopScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // First on every show: a caller's init callback runs after and picks its own tab.
    view().selectTab(0);
}

void ShopScreenMediator::onBuy(const Mall* row) {
    // The price is checked locally first, so a purchase the player cannot pay for sends no
    // request.
    if (!row || !userData || !checkConsume(row->Currency(), row->SalePrice())) return;
    // Emptied before the request, so that entries left from an earlier purchase are gone when the
    // reply is handled.
    userData->addHeroList.clear();
    request<Bought>(Session::Gateway, Buy::SNew(userData->accountID, row->ID(), std::int16_t(1)), Wait::Modal,
                    [this](const Bought& reply) {
                        // A failing result code ends here, with neither a redraw nor the success
                        // message.
                        if (!IsRightResCode(reply.byResult)) return;
                        view().update();
                        uiManager.ShowMessage(StrangeShop::kBought, UIManager::BASEMESSAGE);
                    });
}

void ShopScreenMediator::onOpen(const Mall* row) {
    auto pop = uiManager.ShowPopScreen<DianjiangScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    if (!pop) return;
    // The free state is taken at the moment of the tap and passed by value; a countdown that
    // restarts later does not change what the pop-up was opened with.
    const bool free = view().couldFree;
    auto* shop = &view();
    pop->setInitFunction(shop->life().bind(
        [pop = pop.get(), row, free, shop] {
            pop->setData(row, free);
            pop->updateFun = shop->life().bind([shop] { shop->update(); }, "the draw's shop update");
        },
        "the draw's set-up"));
}

void ShopScreenMediator::onRecharge(const Recharge* row) {
    auto* signal = injector_.tryGetInstance<BuyFromPlatformSignal>();
    if (!row || !signal) return;
    auto* shop = &view();
    signal->dispatch(row, shop->life().bind([shop] { shop->update(); }, "the payment's shop update"), false);
}

// The table is chosen by the selected tab, not by the type inside `info`.
std::vector<StrangeShop::Entry> ShopScreenMediator::entries(const SStrangeShopInfoToClient& info) const {
    return StrangeShop::entries(userData ? userData->tables() : nullptr, info, view().index == StrangeShop::kPrestige);
}

// The second half of a strange-shop tab change: onTab has set index, and the page appears only
// when this reply reaches openShop.
void ShopScreenMediator::onDescovery(std::int32_t type) {
    if (!userData) return;
    request<Contents>(Session::Gateway, Ask::SNew(userData->accountID, type), Wait::Modal, [this](const Contents& reply) {
        const auto& info = reply.stStrangeShopInfoToClient;
        if (view().timeLabelCtrl) view().timeLabelCtrl->setValue(info.dwUpdateTime);
        view().openShop(entries(info));
    });
}

void ShopScreenMediator::onStrangeBuy(const StrangeShop::Entry& entry, std::int32_t position) {
    if (view().index != -1) StrangeShopRequests::buy(*this, uiManager, userData, view().index, entry, position);
}

void ShopScreenMediator::onRefresh(std::int32_t type) { StrangeShopRequests::refresh(*this, userData, type); }

}  // namespace game
