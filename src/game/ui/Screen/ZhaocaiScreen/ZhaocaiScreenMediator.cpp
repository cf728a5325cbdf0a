/*
 * Works out what a use pays and costs from the user data and the VIP row, and sends the use to the
 * server. The figures are computed anew at each refresh and before each use, and none are stored
 * here. The reply supplies the coins for the message, while the counts on the page still come from
 * the user data.
 */
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "game/ui/base/ListMessageData.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
using Use = GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive;
using Used = GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive;
}  // namespace

void ZhaocaiScreenMediator::subscribe() {
    if (auto* signal = injector_.tryGetInstance<UpdateDataSignal>()) on(*signal, [this] { refresh(); });
    on(view().zhaocaiSignal, [this] { use(); });
}

// The base runs first. The refresh then gives the view its uses left, without which showPD would
// see 0 and start no burst.
void ZhaocaiScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    refresh();
    view().showPD();
}

// Missing data counts as 0. With no VIP row no uses are allowed, so the button is disabled.
ZhaocaiScreen::Counts ZhaocaiScreenMediator::counts() const {
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    const auto* vips = injector_.tryGetInstance<VipManager>();
    const Vip* vip = vips ? vips->getVip() : nullptr;
    return ZhaocaiScreen::Counts::of(a ? a->dwPlayerLevel : 0, a ? a->dwAddMoneyActive : 0, vip ? vip->Lucky() : 0);
}

void ZhaocaiScreenMediator::refresh() { view().onshow(counts()); }

void ZhaocaiScreenMediator::use() {
    const auto* account = userData ? userData->AccountInfo.get() : nullptr;
    if (!account) return;
    // A price equal to the diamonds passes: the third use costs (2 + 1) * 10 = 30, and 30 diamonds
    // are enough.
    if (counts().price > account->dwGold) {
        injector_.getInstance<BuySysSignal>().dispatch(BuySysSignal::NOGOLD);
        return;
    }
    request<Used>(Session::Gateway, Use::SNew(userData->accountID), Wait::Modal, &ZhaocaiScreenMediator::onUsed);
}

void ZhaocaiScreenMediator::onUsed(const Used& reply) {
    // A refused use ends here, with no message, redraw or burst.
    if (!IsRightResCode(reply.dwResult)) return;
    auto line = view().layoutSprite(FirstLoadLayout::kLibrary, "spr_message");
    if (auto* icon = line->getImageLoader<FendraImageLoader>("icon"); icon && view().localAsset)
        icon->setSource(view().localAsset->getTexture("icon_jinbi"));
    if (auto* t = line->getTextField("label")) t->setText("获得金币: " + std::to_string(reply.dwAddMoney));
    // Cleared first so that the list shows this line alone, without lines queued by an earlier
    // message.
    uiManager.messageTxts.clear();
    uiManager.messageTxts.emplace_back(0u, 1.0, line);
    uiManager.ShowListMessage();
    // Before the burst, which depends on the uses left: once the user data counts the last use,
    // the page shows 0 and no burst starts.
    refresh();
    view().showPD();
}

}  // namespace game
