/*
 * Shows the exchange rows of one operation, with a head panel for ordinary operations and a card
 * panel for the month card. setOperaiton collects the matching table rows, sets up the panels and
 * ends in updateList, which refreshes the remaining days and gives the list a new collection. The
 * list then calls drawRow for each row; it works out cost and holdings, and rowState turns these
 * into the button's state. Taps leave through DHSignal and chongzhiSignal. Rows and items are
 * pointers into the tables, not copies.
 */
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Operation.h"
#include "game/model/csvData/Recharge.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"

namespace game {

namespace {

// Items of this type are counted with getBebrisCount, all others with findItemCount.
constexpr std::int32_t kFragmentType = 4;

// The whole text has to be one number: "12" gives 12, while "", "12a", " 5" and a value too large
// for 64 bits give 0 with ok false. The flag is what tells a real 0 from a failure.
std::int64_t number(std::string_view text, bool& ok) {
    std::int64_t v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    ok = ec == std::errc() && p == end;
    return ok ? v : 0;
}

}  // namespace

ExchangeScreen::ExchangeScreen() : BaseScreen(NAME, "ActiveScreen") {
    DHSignal = creatSignal<const Exchange*, std::string>();
    chongzhiSignal = creatSignal<const Recharge*>();
}

void ExchangeScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_exchangeScreen", LAYOUT_ALLTOP);
    list_ = find<FendraList>("list");
    if (list_) list_->drawRowsWith([this](const std::any& data, const std::string& symbol, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        // The pointer form of any_cast gives null on another type instead of throwing, so an
        // unexpected entry draws no row.
        const auto* row = std::any_cast<const Exchange*>(&data);
        return row && *row ? drawRow(**row, symbol, taps) : nullptr;
    });
    if (auto* buy = find<FendraButton>("sm_2/btn_gm")) {
        buy->setLabel("购买");
        // card_ is read at tap time, because setOperaiton can fill it after this handler is
        // connected.
        onTap(buy, [this] { chongzhiSignal->dispatch(card_); });
    }
    // Comes last because it needs the layout and list_ to be in place.
    setOperaiton();
}

// The record still belongs to the user data, so callers use the pointer at once and do not keep
// it. Null means the player has no record for this exchange.
const SExchangeInfoToClient* ExchangeScreen::recordOf(std::int32_t exchangeID) const {
    return userData ? userData->getSExchangeInfoToClient(exchangeID).get() : nullptr;
}

void ExchangeScreen::setOperaiton() {
    // Cleared before the early return, so a missing operation or missing tables leaves an empty
    // list and not the previous rows.
    rows_.clear();
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    if (!operaiton || !tables) return updateList();
    if (const auto* all = tables->getTargetArr<Exchange>())
        for (const Exchange& row : *all)
            if (row.OperaitonID() == operaiton->ID()) rows_.push_back(&row);
    auto* head = find<KiroSprite>("sm_1");
    auto* card = find<KiroSprite>("sm_2");
    const bool isCard = operaiton->ID() == kMonthCard;
    if (head) head->setVisible(!isCard);
    if (card) card->setVisible(isCard);
    if (isCard) {
        card_ = tables->getAppointData<Recharge, "ID">(CsvValue(kMonthCardRecharge));
    } else if (head) {
        if (auto* time = head->getTextField("label_time")) {
            // Type 1 is shown as permanent and type 2 counts down; for other values the label
            // keeps its text.
            if (operaiton->IntervalType() == 1) {
                time->setText("永久");
            } else if (operaiton->IntervalType() == 2) {
                const double end = double(TimeLabel::getDateTimerToStrling(operaiton->OpenValue(), operaiton->OpenTime(),
                                                                           operaiton->ContinueTime()));
                // The end is in seconds and the current time in milliseconds, hence the factor: an
                // end of 2000 is compared as 2000000. An end already past starts no countdown, and
                // endTime takes the seconds unscaled.
                if (end * 1000 > TimeLabel::getNowTime()) {
                    countdown_ = TimeLabel::add(std::dynamic_pointer_cast<rt::TextField>(time->self()));
                    if (countdown_) countdown_->endTime(end);
                }
            }
        }
        if (auto* d = head->getTextField("label_Description")) d->setText(std::string(operaiton->Description()));
        if (auto* c = head->getTextField("label_Count")) {
            // The recharge total is read from the record of the operation's first row; with no
            // rows or no record it shows 0.
            const SExchangeInfoToClient* first = rows_.empty() ? nullptr : recordOf(rows_.front()->ID());
            c->setText(operaiton->Whether() == 1
                           ? "活动期间,累计充值" + std::to_string(first ? first->dwConsumption : 0) + "钻石"
                           : std::string());
        }
    }
    updateList();
}

void ExchangeScreen::updateList() {
    if (operaiton && operaiton->ID() == kMonthCard && userData && userData->AccountInfo) {
        // Must be up to date before the collection is set below, because drawRow hands days_ to
        // rowState.
        days_ = monthDays(userData->AccountInfo->llMonthCardFinishTime, TimeLabel::getDayTime());
        if (auto* t = find<rt::TextField>("sm_2/dayTime")) t->setText(std::to_string(days_) + "天");
    }
    if (!list_) return;
    std::vector<std::any> items(rows_.begin(), rows_.end());
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
}

// Counts whole days from the start of today: 216000 seconds, two and a half days, give 2. A finish
// before today gives 0; without that test, -100000 seconds would come out as -1.
std::int32_t ExchangeScreen::monthDays(std::int32_t finishTime, std::int64_t dayStart) {
    const auto d = std::int32_t(std::int64_t(finishTime) - dayStart);
    return d < 0 ? 0 : d / 86400;
}

// Returns an item id and a count. A type 1 cost is written as id~count, so "1001~5" gives 1001 and
// 5; other types hold a bare count, so "300" gives 0 and 300. A type 1 text without the separator,
// such as "1001", is logged and keeps its id with count 0.
std::pair<std::int32_t, std::int64_t> ExchangeScreen::cost(const Exchange& row) {
    bool ok = false;
    if (row.Type() == 1) {
        const std::string_view text = row.Consumption();
        const auto cut = text.find('~');
        const std::int64_t id = number(text.substr(0, cut), ok);
        const std::int32_t item = ok ? std::int32_t(id) : 0;
        const std::int64_t n = cut == std::string_view::npos ? 0 : number(text.substr(cut + 1), ok);
        if (cut == std::string_view::npos || !ok) {
            rt::log("Csv", "Exchange " + std::to_string(row.ID()) + " names no count in its cost; taken as 0");
            return {item, 0};
        }
        return {item, n};
    }
    const std::int64_t n = number(row.Consumption(), ok);
    if (!ok) rt::log("Csv", "Exchange " + std::to_string(row.ID()) + " names no count in its cost; taken as 0");
    return {0, n};
}

ExchangeScreen::RowState ExchangeScreen::rowState(const Exchange& row, const SExchangeInfoToClient* record,
                                                  std::int32_t operationID, std::int64_t have, std::int64_t need,
                                                  std::int32_t monthDays, std::int32_t countConsumption) {
    RowState s;
    const std::int32_t made = record ? record->dwNumberOf : 0;
    // A limit of 3 with 1 made shows "2"; the lower bound keeps 4 made at "0" instead of "-1".
    s.count = row.NumberOf() == 0 ? "无限" : std::to_string(std::max(0, row.NumberOf() - made));
    bool enabled = have >= need;
    // A limited row needs claims left and, for the month card, days remaining. In an unlimited row
    // made is not held against a limit: there a positive number is what opens the row, unless it
    // is type 1, where meeting the cost is enough.
    if (row.NumberOf() > 0)
        enabled = enabled && made < row.NumberOf() && (operationID != kMonthCard || monthDays != 0);
    else
        enabled = enabled && (made > 0 || row.Type() == 1);
    // A row the player holds no record of has nothing to claim.
    if (!record) enabled = false;
    s.selected = enabled && row.NumberOf() == 0 && operationID == kDaily;
    // This comes after the tests above because it overrides them: while nothing has been recharged
    // the button is enabled whatever the cost or record says.
    if (operationID == kFirstRecharge && countConsumption == 0) {
        s.label = _czlabel;
        // Operations outside these ids leave the label unset, and drawRow then keeps the text from
        // the layout.
        enabled = true;
    } else if (operationID == kFirstRecharge || (operationID >= kDaily && operationID <= kMonthCard)) {
        s.label = kClaim;
    }
    s.enabled = enabled;
    return s;
}

rt::DisplayObjectPtr ExchangeScreen::drawRow(const Exchange& row, const std::string& symbol, rt::ConnectionBag& taps) {
    if (symbol.empty()) return nullptr;
    auto view = layoutSprite(kLayout, symbol);
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    auto itemOf = [tables](std::int32_t id) -> const Item* {
        return tables ? tables->getAppointData<Item, "ItemID">(CsvValue(id)) : nullptr;
    };
    const auto [itemID, need] = cost(row);
    std::int64_t have = 0;
    const SExchangeInfoToClient* record = recordOf(row.ID());
    if (auto* costView = view->getSprite("icon")) {
        auto* icon = costView->getImageLoader<FendraImageLoader>("icon");
        auto* label = costView->getTextField("label");
        // What counts as held depends on the type. Type 1 pays with an item, so it is the number
        // owned; other types compare the record's consumption, so 250 against a need of 300 leaves
        // the row disabled.
        if (row.Type() == 1) {
            const Item* item = itemOf(itemID);
            if (item && icon) {
                icon->addChild(IntegrateManager::getEasyIcon(item));
                ShowTipManager::setItem(*icon, item);
            }
            const std::string caption = item ? std::string(item->Name()) + "*" + std::to_string(need) : std::string();
            IntegrateManager::GetClassQualItemName(item ? std::optional<std::string_view>(caption) : std::nullopt, 0,
                                                   item ? item->Qual() : 0, label);
            if (userData && item)
                have = item->Type() == kFragmentType ? userData->getBebrisCount(itemID) : userData->findItemCount(itemID);
        } else {
            if (icon && assetManager) icon->setSource(assetManager->getTexture(std::string(row.icon())));
            if (label) label->setText(std::string(row.Description()));
            have = record ? record->dwConsumption : 0;
        }
    }
    if (auto* rewards = view->getChild<FendraList>("list")) {
        // Two parallel lists joined by "$": "101$102" with "5$10" means five of 101 and ten of
        // 102. Both are read at the same index, so skipping an unknown item does not shift the
        // counts after it. A missing or unreadable count is logged and shown as 0.
        const auto ids = IntegrateManager::splitCells(row.Content(), "$");
        const auto counts = IntegrateManager::splitCells(row.Number(), "$");
        std::vector<std::any> items;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            bool ok = false;
            const auto id = std::int32_t(number(ids[i], ok));
            const Item* item = ok ? itemOf(id) : nullptr;
            if (!item) continue;
            bool counted = false;
            const std::int64_t n = i < counts.size() ? number(counts[i], counted) : 0;
            if (!counted) rt::log("Csv", "Exchange " + std::to_string(row.ID()) + " names no count for " + std::to_string(id));
            items.emplace_back(std::pair<const Item*, std::int64_t>(item, n));
        }
        rewards->drawRowsWith([this](const std::any& data, const std::string& sym) -> rt::DisplayObjectPtr {
            // The type named here must match the stored pair exactly, including the 64-bit count,
            // or the cast gives null and the cell stays empty.
            const auto* r = std::any_cast<std::pair<const Item*, std::int64_t>>(&data);
            if (!r || sym.empty()) return nullptr;
            auto cell = layoutSprite(kLayout, sym);
            if (auto* icon = cell->getImageLoader<FendraImageLoader>("icon")) {
                icon->addChild(IntegrateManager::getEasyIcon(r->first));
                ShowTipManager::setItem(*icon, r->first);
            }
            if (auto* t = cell->getTextField("label")) t->setText(std::string(r->first->Name()) + "*" + std::to_string(r->second));
            return cell;
        });
        rewards->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
    }
    const RowState state = rowState(row, record, operaiton ? operaiton->ID() : 0, have, need, days_,
                                    userData && userData->AccountInfo ? userData->AccountInfo->dwCountConsumption : 0);
    if (auto* t = view->getTextField("label_count")) t->setText(state.count);
    if (auto* b = view->getButton<FendraButton>("Btn_dh")) {
        if (state.label) b->setLabel(*state.label);
        b->setEnabled(state.enabled);
        b->setSelected(state.selected);
        const Exchange* r = &row;
        // The row travels with the label as it reads at tap time, so the receiver sees which text
        // the player pressed. The link goes into the bag the list passed in for its rows.
        taps.add(b->onTriggered().add([this, r, b] { DHSignal->dispatch(r, b->label()); }));
    }
    return view;
}

}  // namespace game
