/*
 * Connects one encounter's shop to the server, using the position held by the view as the shop
 * type. The reply to the request on show and later pushes both end in shown(), which sets the
 * timer and the list.
 */
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreenMediator.h"

#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/HappyShopScreen/StrangeShopRequests.h"
#include "game/utils/TimeLabel.h"

namespace game {

using namespace StrangeShopRequests;

void HappyShopIIScreenMediator::subscribe() {
    // The type is read at the time of the tap, and without one nothing is sent.
    on(view().buySignal, [this](const StrangeShop::Entry& e, std::int32_t position) {
        if (auto type = view().shopType()) buy(*this, uiManager, userData, *type, e, position);
    });
    on(view().refreshSignal, [this] {
        if (auto type = view().shopType()) refresh(*this, userData, *type);
    });
    listen<Pushed>([this](const Pushed& p) { shown(p.stStrangeShopInfoToClient, true); });
}

void HappyShopIIScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    const auto type = view().shopType();
    if (!type || !userData) {
        view().setCollection({});
        return;
    }
    request<Contents>(Session::Gateway, Ask::SNew(userData->accountID, *type), Wait::Modal,
                      [this](const Contents& r) { shown(r.stStrangeShopInfoToClient, false); });
}

// keepScroll also marks a push. An empty shopType() equals no number, so without an encounter a
// push is dropped here.
void HappyShopIIScreenMediator::shown(const SStrangeShopInfoToClient& info, bool keepScroll) {
    // A reply of another type is not tested, as the other members do not test theirs.
    if (keepScroll && info.dwShopType != view().shopType()) return;
    if (view().timeLabelCtrl) view().timeLabelCtrl->setValue(info.dwUpdateTime);
    view().setCollection(StrangeShop::entries(userData ? userData->tables() : nullptr, info, true), keepScroll);
}

}  // namespace game
