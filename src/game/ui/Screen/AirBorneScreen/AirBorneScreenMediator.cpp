/*
 * Connects the card page to the server, from the first board to each paid flip. On opening it
 * fetches a board unless the view already holds one, and a refresh reply goes to the view by the
 * same handler. A flip request is priced in onFan, which either sends it at once or goes through
 * the diamond dialog first. The reply then ends in onCard, which turns the cards or releases the
 * waiting one.
 */
#include "game/ui/Screen/AirBorneScreen/AirBorneScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/manager/CsvManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Airborne.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using AskBoard = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO;
using Board = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO;
using NewBoard = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH;
using Flip = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD;
using Flipped = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD;
// The level in this text is fixed, while the gate in onFan reads AirborneKeyOpen from the VIP row.
constexpr const char* kNoVipText = "主人，Vip等级需要达到3级，才能使用！";
}  // namespace

void AirBorneScreenMediator::subscribe() {
    on(view().fanSignal, &AirBorneScreenMediator::onFan);
    on(view().refreshSignal, [this] {
        if (userData)
            request<Board>(Session::Gateway, NewBoard::SNew(userData->accountID), Wait::Modal, &AirBorneScreenMediator::onBoard);
    });
    if (auto* counts = injector_.tryGetInstance<ShowCountSignal>())
        on(*counts, [this](const std::string&, bool, bool) { view().update(); });
}

void AirBorneScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().update();
    if (!view().hasBoard() && userData)
        request<Board>(Session::Gateway, AskBoard::SNew(userData->accountID), Wait::Modal, &AirBorneScreenMediator::onBoard);
}

void AirBorneScreenMediator::onBoard(const Board& reply) { view().setData(reply.sAirBorneInfoToClient); }

void AirBorneScreenMediator::onCard(const Flipped& reply) {
    if (!IsRightResCode(reply.dwResult)) {
        view().cancelfan();
        return;
    }
    // The key label is redrawn before the reply is sorted, so single flips and open-all both show
    // the new count.
    view().update();
    // ID 0 is the answer to an open-all; a single flip names its card.
    if (reply.dwID == 0) {
        view().setAllFan();
        return;
    }
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    if (!tables || !tables->getAppointData<Airborne, "ID">(CsvValue(reply.dwID))) {
        view().cancelfan();  // a card the table lacks is a refusal
        return;
    }
    view().setFan(reply.dwID);
}

void AirBorneScreenMediator::onFan(const std::string& kind) {
    const std::int32_t k = view().keys();
    if (kind != "all") {
        if (k >= AirBorneScreen::_key) return send(0);
        // Each missing key costs 60 diamonds: with 3 keys owned, 60 * (5 - 3) = 120.
        return payAndSend(AirBorneScreen::_Gold * (AirBorneScreen::_key - k), 0);
    }
    const Vip* vip = nullptr;
    if (auto* vips = injector_.tryGetInstance<VipManager>()) vip = vips->getVip();
    if (!vip || vip->AirborneKeyOpen() <= 0) {
        uiManager.showMessage(kNoVipText, UIManager::BASEMESSAGE);
        return;
    }
    // With 2 cards taken, (6 - 2) * 5 = 20 keys are needed; owning 12 leaves (20 - 12) * 60 = 480
    // diamonds.
    const std::int32_t r = AirBorneScreen::allKeys(view().flippedCount());
    if (k >= r) return send(1);
    payAndSend((r - k) * AirBorneScreen::_Gold, 1);
}

void AirBorneScreenMediator::payAndSend(std::int32_t diamonds, std::int32_t muti) {
    IBaseDialog* dialog = uiManager.ShowDialog(UIManager::YNDIALOG);
    if (!dialog) {
        // Only a single flip (muti 0) has a card waiting to be released; an open-all leaves none.
        if (muti == 0) view().cancelfan();
        return;
    }
    dialog->headText("消耗钻石");
    dialog->containText(StringUtils::Format("主人，钥匙不足，是否花费{0}钻石开启？", std::to_string(diamonds)));
    dialog->yesFunction(life().bind(
        [this, diamonds, muti] {
            // The balance is read when yes is pressed, not when the dialog opens; a missing
            // account counts as 0.
            const std::int32_t gold = userData && userData->AccountInfo ? userData->AccountInfo->dwGold : 0;
            if (gold < diamonds) {
                if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::NOGOLD);
                if (muti == 0) view().cancelfan();
                return;
            }
            send(muti);
        },
        "the card flip's diamonds"));
    if (muti == 0) dialog->noFunction(life().bind([this] { view().cancelfan(); }, "the card flip's cancel"));
}

void AirBorneScreenMediator::send(std::int32_t muti) {
    if (!userData) return;
    request<Flipped>(Session::Gateway, Flip::SNew(userData->accountID, muti), Wait::Modal, &AirBorneScreenMediator::onCard);
}

}  // namespace game
