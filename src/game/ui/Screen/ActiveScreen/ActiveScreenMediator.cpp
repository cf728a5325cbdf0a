/*
 * Decides at init whether the exchange list is already held. If so, the hub is built at once and a
 * kept go-to is replayed; if not, the list is requested and the build waits for onExchangeInfo,
 * which drops the go-to. Both paths build through pageList, which turns open records into
 * operations and operations into pages.
 */
#include "game/ui/Screen/ActiveScreen/ActiveScreenMediator.h"

#include <algorithm>

#include "game/command/system/UpdateDataSignal.h"
#include "game/ground/Config.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Operation.h"
#include "game/model/networkData/UserData.h"
#include "game/share/Qudao.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Ask = GatewayClienAndGameExchange_Clien2GameExchangeInfo;
using Info = GatewayClienAndGameExchange_Game2ClienExchangeInfo;
}  // namespace

void ActiveScreenMediator::subscribe() {
    if (auto* update = injector_.tryGetInstance<UpdateDataSignal>()) on(*update, [this] { view().updateInfo(); });
}

void ActiveScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (!userData) return;
    if (!userData->isGetExchangeInfo) {
        request<Info>(Session::Gateway, Ask::SNew(userData->accountID), Wait::Modal, &ActiveScreenMediator::onExchangeInfo);
        return;
    }
    // build has to come before replayGoto, which searches the pages just set.
    view().updateInfo();
    build();
    view().replayGoto();
}

void ActiveScreenMediator::onLeave() { view().endShow(); }

void ActiveScreenMediator::onExchangeInfo(const Info&) {
    if (!userData) return;
    // With the flag set, later shows skip the request and build straight from onInit.
    userData->isGetExchangeInfo = true;
    view().updateInfo();
    build();
    // A go-to asked for before the list came found no page: the hub stays on its first.
    view().dropGoto();
}

void ActiveScreenMediator::build() {
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    if (!tables) return;
    view().setCollection(pageList(view().activeListData(), *userData, *tables, Qudao::isTurntable(Config::Channal())));
}

ActiveScreen::Pages ActiveScreenMediator::pageList(const ActiveScreen::Pages& fixed, const UserData& user,
                                                   const CsvManager& tables, bool withWheel) {
    // A vector searched before each insert, to keep first-seen order: records leading to
    // operations 7, 3, 7 give {7, 3}.
    std::vector<std::int32_t> operations;
    for (const auto& record : user.listExchangeInfoToClient) {
        if (!record || record->dwOpenState != 1) continue;
        const Exchange* row = tables.getAppointData<Exchange, "ID">(CsvValue(record->dwExchangeID));
        if (!row) continue;
        if (std::find(operations.begin(), operations.end(), row->OperaitonID()) == operations.end())
            operations.push_back(row->OperaitonID());
    }
    ActiveScreen::Pages pages = fixed;
    for (std::int32_t id : operations) {
        const Operation* op = tables.getAppointData<Operation, "ID">(CsvValue(id));
        if (!op) continue;  // the table reports the miss
        auto page = ActiveData::of<ExchangeScreen>(std::string(op->Name()), std::string(op->Icon()), op->Sequence());
        // The record's pointer is what gotoScreenByOperaitonID searches by. Neither the record nor
        // the screen owns the row, so it must outlive the page. The cast below holds because
        // of<ExchangeScreen> made this very screen.
        page->operaiton = op;
        static_cast<ExchangeScreen&>(*page->screen).operaiton = op;
        pages.push_back(std::move(page));
    }
    if (withWheel) pages.push_back(ActiveData::of<TurntableScreen>("充值返还", "img_zhuanpan", 5));
    // A fixed page with Sequence 1 stays before an exchange page with 1, and an exchange page with
    // 5 stays before the wheel.
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a->Sequence < b->Sequence; });
    return pages;
}

}  // namespace game
