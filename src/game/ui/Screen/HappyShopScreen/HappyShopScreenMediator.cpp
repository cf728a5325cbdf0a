/*
 * Turns the shop view's signals into gateway requests and brings both replies and pushes of shop
 * contents together in shown(), which fills the countdown and the list.
 */
#include "game/ui/Screen/HappyShopScreen/HappyShopScreenMediator.h"

#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/HappyShopScreen/StrangeShopRequests.h"
#include "game/utils/TimeLabel.h"

namespace game {

void HappyShopScreenMediator::subscribe() {
    using namespace StrangeShopRequests;
    on(view().listSignal, [this] {
        if (userData) request<Contents>(Session::Gateway, Ask::SNew(userData->accountID, view().index()), Wait::Modal,
                                        [this](const Contents& r) { shown(r.stStrangeShopInfoToClient); });
    });
    on(view().buySignal, [this](const StrangeShop::Entry& e, std::int32_t position) { buy(*this, uiManager, userData, view().index(), e, position); });
    on(view().refreshSignal, [this] { refresh(*this, userData, view().index()); });
    listen<Pushed>([this](const Pushed& p) { shown(p.stStrangeShopInfoToClient); });
}

void HappyShopScreenMediator::shown(const SStrangeShopInfoToClient& info) {
    // The reply or push names its own type. If the player has moved from type 0 to type 1 while a
    // request was under way, the late contents of type 0 are dropped here.
    if (info.dwShopType != view().index()) return;
    if (view().timeLabelCtrl) view().timeLabelCtrl->setValue(info.dwUpdateTime);
    view().setCollection(StrangeShop::entries(userData ? userData->tables() : nullptr, info, info.dwShopType == StrangeShop::kPrestige));
}

}  // namespace game
