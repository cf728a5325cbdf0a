/*
 * Builds the hub's tiles from the player record and the VIP row, and routes a tapped tile by the
 * screen name it carries. onInit() hands the tiles to the view, and the player-update signal
 * afterwards asks the view to redraw itself. Missing user data or VIP data is tolerated: the
 * counts fall back to fixed values.
 */
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreenMediator.h"

#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/PlunderedScreen/PlunderedScreen.h"
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "runtime/context/Injector.h"

namespace game {

void TiaozhanScreenMediator::subscribe() {
    on(view().openSignal, &TiaozhanScreenMediator::onOpen);
    // Optional: without a mapping for the signal the hub still opens, but gets no redraw from
    // here.
    if (auto* update = injector_.tryGetInstance<UpdateDataSignal>()) on(*update, [this] { view().update(); });
}

void TiaozhanScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().setBtn(tiles());
}

std::vector<ErjiObject> TiaozhanScreenMediator::tiles() const {
    // The arena record holds fights used, so the tile shows the rest: 4 used gives 15 - 4 = 11.
    // The explore and plunder fields are already what is left. With no record these three read 0,
    // 15 and 0.
    const SAvatarInfoToClient* a = userData ? userData->AvatarInfo.get() : nullptr;
    const Vip* vip = injector_.hasMapping<VipManager>() ? injector_.getInstance<VipManager>().getVip() : nullptr;
    const auto base = ErjiObject::kBaseScreen;
    return {
        {ExploreScreen::NAME, "img_qy", "", a ? a->dwDescoverySurplus : 0, vip ? vip->ExplorationLimit() : 0, base},
        {PvpScreen::NAME, "img_zb", "", kDailyFights - (a ? a->dwPVPCount : 0), kDailyFights, base},
        {PlunderedScreen::NAME, "img_db", "", a ? a->dwGrabSurplus : 0, kDailyFights, base},
        {BossListScreen::NAME, "img_boss", "", -1, 0, ErjiObject::kPopScreen},
        {"", "img_yz", "", -1, 0, base},
        {"", "img_dmb", "", -1, 0, base},
        {HappyShopScreen::NAME, "img_swsd", "", -1, 0, base},
    };
}

void TiaozhanScreenMediator::onOpen(const ErjiObject& tile) {
    // Two tiles carry no screen name, so a tap on them ends here.
    if (tile.screen.empty()) return;
    if (tile.type == ErjiObject::kPopScreen) {
        if (tile.screen == BossListScreen::NAME)
            uiManager.ShowPopScreen<BossListScreen>(PopUpInstance::Cached, PopUpMode::Modal);
        return;
    }
    BaseScreen* shown = uiManager.ChangeUI(tile.screen);
    // The cast gives null for another screen and for a null result, so just the shop gets the
    // set-up that selects its first tab.
    if (auto* shop = dynamic_cast<HappyShopScreen*>(shown)) shop->setInitFunction([shop] { shop->selectShopTab(0); });
}

}  // namespace game
