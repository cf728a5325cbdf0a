/*
 * Joins the menu view, two cached pop-ups and the player store. Button names from the view and
 * from the pop-ups meet in onButton, which compares strings to choose a screen change, a pop-up or
 * a dispatch. Player data flows the other way: onInit and the update signal both call refresh,
 * which has headOf turn the store into display values and passes them to the view. Gift codes take
 * their own path from the player pop-up to a gateway request.
 */
#include "game/ui/Screen/MenuScreen/MenuScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/CsvManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using GiftCode = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode;
using GiftCodeReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode;
}  // namespace

void MenuScreenMediator::subscribe() {
    on(view().btnSignal, &MenuScreenMediator::onButton);
    // The pop-ups the menu opens are kept for the run: their signals are heard from here.
    on(uiManager.cachedPopScreen<VipScreen>()->czSignal, &MenuScreenMediator::onButton);
    // Both signals are connected on the cached instance, the kind "Btn_lv" asks for with
    // PopUpInstance::Cached; a separately created pop-up would not be heard here.
    auto player = uiManager.cachedPopScreen<PlayerInfoScreen>();
    on(player->czSignal, &MenuScreenMediator::onButton);
    on(player->jhmSignal, &MenuScreenMediator::sendGiftCode);
    if (auto* update = injector_.tryGetInstance<UpdateDataSignal>()) on(*update, [this] { refresh(); });
}

void MenuScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    refresh();
}

// The two records are tested apart, so a missing one leaves just its own fields at the defaults of
// Head while the other's are still filled.
MenuScreen::Head MenuScreenMediator::headOf(const UserData& user) {
    MenuScreen::Head h;
    if (const auto& a = user.AvatarInfo) {
        h.level = std::to_string(a->dwPlayerLevel);
        h.name = a->szPlayerName;
        h.coins = MenuScreen::shortNumber(a->dwMoney);
        h.prestige = MenuScreen::shortNumber(a->dwPrestige);
        const CsvManager* csv = user.tables();
        const Levelup* row = csv ? csv->getAppointData<Levelup, "Lv">(a->dwPlayerLevel) : nullptr;
        // The bar's fill as a fraction: 150 experience with 600 required gives 0.25. Without a
        // table or a row for the level, or with a requirement of 0, it reads full (1.0), which
        // also avoids dividing by zero.
        h.exp = row && row->ExpReq() != 0 ? double(a->dwExp) / double(row->ExpReq()) : 1.0;
    }
    if (const auto& acc = user.AccountInfo) {
        h.diamonds = MenuScreen::shortNumber(acc->dwGold);
        h.vip = std::to_string(acc->dwVIPLevel);
    }
    return h;
}

// An update that arrives before the player store exists or the view is initialized is dropped; the
// values are read afresh from userData at the next call, so nothing has to be queued.
void MenuScreenMediator::refresh() {
    if (userData && view().isInitialized()) view().showHead(headOf(*userData));
}

// Names must match exactly, and one that matches no branch does nothing. Buttons in the pop-ups
// share these names with the menu's own.
void MenuScreenMediator::onButton(const std::string& name) {
    if (name == "Btn_Maoxian") {
        uiManager.ChangeUI<AutoFightScreen>();
    } else if (name == "Btn_Duiwu") {
        // The line-up opens on its first hero.
        if (auto* heroes = uiManager.ChangeUI<HerosScreen>()) heroes->setInitFunction([heroes] { heroes->selectFirst(); });
    } else if (name == "Btn_Shouye") {
        uiManager.ChangeUI<IndexScreen>();
    } else if (name == "Btn_Shangcheng") {
        uiManager.ChangeUI<ShopScreen>();
    } else if (name == "Btn_Zhengba") {
        uiManager.ChangeUI<TiaozhanScreen>();
    } else if (name == "Btn_Huodong") {
        uiManager.ChangeUI<ActiveScreen>();
    } else if (name == "Btn_YuanbaoAdd") {
        // The page is selected in the init function handed to the new screen, and only if ChangeUI
        // returned one.
        if (auto* shop = uiManager.ChangeUI<ShopScreen>()) shop->setInitFunction([shop] { shop->showScreen("Btn_chongzhi"); });
    } else if (name == "Btn_Vip") {
        uiManager.ShowPopScreen<VipScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    } else if (name == "Btn_lv") {
        uiManager.ShowPopScreen<PlayerInfoScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    } else if (name == "Btn_TiliAdd") {
        if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch("tili");
    }
}

void MenuScreenMediator::sendGiftCode(const std::string& code) {
    // An empty code sends nothing; the store is tested because the request needs its accountID.
    if (code.empty() || !userData) return;
    request<GiftCodeReply>(Session::Gateway, GiftCode::SNew(userData->accountID, code), Wait::Modal,
                           [this](const GiftCodeReply& reply) { IsRightResCode(reply.dwResult); });
}

}  // namespace game
