/*
 * Turns the pop-up's draw requests into purchases: onDraw() runs the bag check, settles the row,
 * checks the price and sends the buy request, and a good reply refreshes the view and hands it the
 * new heroes. userData->addHeroList links the two halves, so it is emptied before the request goes
 * out and again before the reveal.
 */
#include "game/ui/Screen/DianjiangScreen/DianjiangScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/csvData/Mall.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameShopFamily.h"
#include "runtime/controls/PopUpManager.h"

namespace game {

namespace {
using Buy = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem;
using Bought = GatewayClienAndGameShop_Game2ClienShopAckBuyItem;
}  // namespace

void DianjiangScreenMediator::subscribe() {
    on(view().djSignal, &DianjiangScreenMediator::onDraw);
    on(view().closeDrawSignal, [this] { onClose(); });
}

BaseScreen* DianjiangScreenMediator::onClose() {
    if (screen()) uiManager.popUps().removePopUp(screen());
    return nullptr;
}

void DianjiangScreenMediator::onDraw(const Mall* row, std::int32_t count, bool free) {
    if (!userData) return;
    if (userData->ifHeroFull(count - 1)) {
        uiManager.ShowMessage(kBagFull, UIManager::BASEMESSAGE);
        return;
    }
    // Kept before the price check, so a draw refused for its price is still the one that a later
    // call with a null row repeats.
    if (row) last_ = row;
    row = last_;
    if (!row) return;
    userData->addHeroList.clear();
    // The price covers the whole count: ten draws at a SalePrice of 50 are checked against 500.
    if (!free && !checkConsume(row->Currency(), count * row->SalePrice())) {
        onClose();
        return;
    }
    request<Bought>(Session::Gateway, Buy::SNew(userData->accountID, row->ID(), std::int16_t(count)), Wait::Modal,
                    [this](const Bought& reply) {
                        if (!IsRightResCode(reply.byResult)) return;
                        view().update();
                        if (userData->addHeroList.empty()) {
                            uiManager.ShowMessage("购买成功！", UIManager::BASEMESSAGE);
                            return;
                        }
                        uiManager.closeDropItem();
                        // A copy is taken before the list is emptied, so the reveal keeps its
                        // heroes and the next draw starts with none.
                        auto heroes = userData->addHeroList;
                        userData->addHeroList.clear();
                        view().showHero(std::move(heroes));
                    });
}

}  // namespace game
