/*
 * Builds the shop screen from its layout and keeps one tab control, its pages and the row lists in
 * step. A tab change runs onTab, which picks the page and refreshes it; the strange-shop tabs only
 * raise a signal, and their page appears once openShop is called with entries. The lists hold
 * table pointers or plain positions, which the draw callbacks turn into row sprites whose taps end
 * in signals. The mediator answers those signals and calls back into update, openShop or
 * updateShop, reading index and couldFree as shared state.
 */
#include "game/ui/Screen/ShopScreen/ShopScreen.h"

#include <any>
#include <cstdlib>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Mall.h"
#include "game/model/csvData/Recharge.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/TimeLabel.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// showScreen passes the place of a name in this array to the toggle group, so the order here must
// match the order of the tab buttons.
constexpr const char* kTabs[] = {"Btn_dj", "Btn_sc", "Btn_lb", "Btn_chongzhi"};
constexpr std::int32_t kFirstDraw = 1001;
constexpr std::int32_t kDiamondItem = 90002;

// Writes a count of tenths as a decimal, without a trailing ".0": 125 gives "12.5" and 120 gives
// "12". Between -9 and -1 the integer part is 0 and loses the sign, so it is put back by hand: -5
// gives "-0.5".
std::string decimal(std::int32_t tenths) {
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10) s += "." + std::to_string(std::abs(tenths % 10));
    if (tenths < 0 && tenths > -10) s = "-" + s;
    return s;
}

// The class of a Mall row is the first digit of its ID, compared as a character: an ID of 2005
// gives '2'.
char kindOf(const Mall& row) { return std::to_string(row.ID())[0]; }

void show(rt::DisplayObject* o, bool visible) {
    if (o) o->setVisible(visible);
}

// The rows of a list of `Item`s, drawn by `draw`; their buttons take the taps.
template <class Item, class Draw>
void listRows(FendraList* list, const std::shared_ptr<rt::ListCollection>& data, Draw draw) {
    if (!list) return;
    list->drawRowsWith([draw = std::move(draw)](const std::any& d, const std::string& symbol,
                                                rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        // The cast needs the exact type stored in the collection. Any other type gives null and no
        // row instead of an exception, so whoever fills `data` must store precisely `Item`.
        const auto* item = std::any_cast<Item>(&d);
        return item ? draw(*item, symbol, taps) : nullptr;
    });
    list->setDataProvider(data);
}
}  // namespace

// The collections exist from construction on, so update and setStrange can work on them before the
// layout is built.
ShopScreen::ShopScreen()
    : BaseScreen(NAME),
      mallData_(std::make_shared<rt::ListCollection>()),
      rechargeData_(std::make_shared<rt::ListCollection>()),
      strangeData_(std::make_shared<rt::ListCollection>()) {
    chongzhiSignal = creatSignal<const Recharge*>();
    buySignal = creatSignal<const Mall*>();
    openSignal = creatSignal<const Mall*>();
    openDescoverySignal = creatSignal<std::int32_t>();
    buyQYSignal = creatSignal<StrangeShop::Entry, std::int32_t>();
    shuaxinSignal = creatSignal<std::int32_t>();
    vipSignal = creatSignal<>();
}

ShopScreen::~ShopScreen() = default;

// Both totals are in tenths of a yuan. With 1000 needed for the next level, 875 consumed and level
// 2, the line names 12.5 yuan and vip-3. A null `next` means there is no higher level.
std::string ShopScreen::vipText(const Vip* next, std::int32_t totalConsumption, std::int32_t level) {
    if (!next) return kTopVip;
    return "再充值" + decimal(next->RMBNumber() - totalConsumption) + "元，可享受vip-" + std::to_string(level + 1) + "特权";
}

// Finds the parts, then starts the countdown label, then fills the lists. Parts are kept as plain
// pointers that may be null, which is why their later uses are guarded.
void ShopScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_ShopScreen", LAYOUT_ALLTOP);
    tab_shangcheng = find<FendraTab>("tab_shangcheng");
    screen_ = find<FendraScreenNavigator>("screen");
    djList_ = find<FendraList>("screen/screen_dj/list");
    tDescribe_ = find<rt::TextField>("screen/screen_dj/t_describe");
    tTimer_ = find<rt::TextField>("screen/screen_dj/t_timer");
    tFree_ = find<rt::TextField>("screen/screen_dj/t_free");
    shopList_ = find<FendraList>("screen/screen_shop/list");
    czList_ = find<FendraList>("screen/screen_cz/list");
    smList_ = find<FendraList>("screen/screen_sm/list");
    tokens_ = find<rt::TextField>("screen/screen_sm/label_shuaxinling");
    if (auto* time = find<rt::TextField>("screen/screen_sm/label_time"))
        timeLabelCtrl = TimeLabel::add(std::static_pointer_cast<rt::TextField>(time->self()));
    // index is read when the button is tapped, not when the listener is added, so the signal
    // carries the shop type of the tab selected at that moment.
    if (auto* top = find<FendraButton>("screen/screen_sm/btn_top")) onTap(top, [this] { shuaxinSignal->dispatch(index); });
    vipLine_ = find<rt::TextField>("label_tq");
    vip_ = find<FendraButton>("btn_vip");
    if (vip_) onTap(vip_, [this] { vipSignal->dispatch(); });
    startFreeTime();
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    setUpDraws(csv);
    setUpRows(csv);
    if (vipLine_) {
        auto* ui = screens();
        auto* vips = ui ? ui->injector().tryGetInstance<VipManager>() : nullptr;
        const Vip* next = vips ? vips->getNextVip() : nullptr;
        const auto* account = userData ? userData->AccountInfo.get() : nullptr;
        vipLine_->setText(vipText(next, account ? account->dwTotalConsumption : 0, account ? account->dwVIPLevel : 0));
    }
    // Connected last, so the first tab change already finds the lists, the draw rows and the
    // countdown in place.
    if (tab_shangcheng) listeners() += tab_shangcheng->toggleGroup.onChange().add([this] { onTab(); });
}

void ShopScreen::startFreeTime() {
    if (tTimer_) freeTime_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(tTimer_->self()));
    // When the countdown ends, the free label replaces the timer and its description. couldFree
    // stays true until freeCountdown resets it.
    if (freeTime_) freeDone_ = freeTime_->complete.add([this] {
        couldFree = true;
        show(tFree_, true);
        show(tTimer_, false);
        show(tDescribe_, false);
    });
}

void ShopScreen::setUpRows(const CsvManager* csv) {
    // Only IDs 1000 to 1999 are listed. The pointers lead into the table's own rows, so the tables
    // must stay loaded and unmoved while the screen lives.
    if (const auto* rows = csv ? csv->getTargetArr<Recharge>() : nullptr)
        for (const auto& r : *rows)
            if (r.ID() > 999 && r.ID() < 2000) recharges_.push_back(&r);
    // The list holds positions rather than rows because drawRecharge also needs the position, as
    // the bit number in the first-deposit flags.
    std::vector<std::any> positions;
    for (std::size_t i = 0; i < recharges_.size(); ++i) positions.emplace_back(i);
    if (czList_) rechargeData_->setItems(std::move(positions));
    listRows<const Mall*>(shopList_, mallData_, [this](const Mall* row, const std::string& symbol, rt::ConnectionBag& taps) {
        return row ? drawMall(*row, symbol, taps) : nullptr;
    });
    listRows<std::size_t>(czList_, rechargeData_, [this](std::size_t p, const std::string& symbol, rt::ConnectionBag& taps) {
        return p < recharges_.size() ? drawRecharge(*recharges_[p], p, symbol, taps) : nullptr;
    });
    listRows<std::size_t>(smList_, strangeData_, [this](std::size_t p, const std::string& symbol, rt::ConnectionBag& taps) {
        return p < entries_.size() ? drawStrange(p, symbol, taps) : nullptr;
    });
}

// Hero i belongs to the Mall row with ID 1001 + i; heroes without such a row are left out. The row
// of the player's first hero is held back in `own` and inserted once the others are collected.
void ShopScreen::setUpDraws(const CsvManager* csv) {
    // The draw rows, the player's own in the middle.
    const Mall* own = nullptr;
    for (std::size_t i = 0; i < UserData::heros.size(); ++i) {
        const Mall* row = csv ? csv->getAppointData<Mall, "ID">(CsvValue(kFirstDraw + std::int32_t(i))) : nullptr;
        if (!row) continue;
        if (userData && userData->AvatarInfo && UserData::heros[i] == userData->AvatarInfo->dwFirstHeroID) own = row;
        else draws_.push_back(row);
    }
    // With rows 1001, 1002 and 1003 and the third as the player's own, the others form [1001,
    // 1002] and the insert gives [1001, 1003, 1002]. If it is the only row the minimum is 0, which
    // keeps the insert position inside the vector.
    if (own) draws_.insert(draws_.begin() + std::min<std::size_t>(1, draws_.size()), own);
    if (!djList_) return;
    // A tap on a draw row selects it: the selection opens the draw.
    djList_->drawRowsWith(
        [this, own](const std::any& d, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* row = std::any_cast<const Mall*>(&d);
            if (!row || !*row) return nullptr;
            auto drawn = drawDraw(**row, symbol);
            // The img_tj mark is part of each row's layout, so it is switched explicitly: on for
            // the player's own row, off for the others.
            if (auto* k = dynamic_cast<KiroSprite*>(drawn.get()))
                if (auto* tj = k->optionalChild<rt::DisplayObject>("img_tj")) tj->setVisible(*row == own);
            return drawn;
        },
        FendraList::RowTap::Row);
    std::vector<std::any> rows(draws_.begin(), draws_.end());
    djList_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
    listeners() += djList_->onChange().add([this] {
        // The position is copied before the selection is cleared, since the dispatch still needs
        // it. A change event raised by the clearing itself carries -1 and stops at the range
        // check.
        const int i = djList_->selectedIndex();
        if (i < 0 || std::size_t(i) >= draws_.size()) return;
        djList_->setSelectedIndex(-1);  // the same row can be tapped again
        openSignal->dispatch(draws_[std::size_t(i)]);
    });
}

void ShopScreen::showScreen(const std::string& name) {
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        if (name == kTabs[i]) return selectTab(i);
}

// Setting the selection is what leads to onTab, through the change listener. Asking for the tab
// already selected does nothing, so its page is not built again.
void ShopScreen::selectTab(int position) {
    if (tab_shangcheng && tab_shangcheng->toggleGroup.selectedIndex() != position)
        tab_shangcheng->toggleGroup.setSelectedIndex(position);
}

std::string ShopScreen::selectedTab() const {
    auto* b = tab_shangcheng ? tab_shangcheng->toggleGroup.selectedItem() : nullptr;
    return b ? b->name() : std::string();
}

std::string ShopScreen::activePage() const { return screen_ ? screen_->activeScreenID() : std::string(); }

// Dispatches on the button's name, not its position. The VIP parts are shown and index is set to
// -1 first, so that only the strange-shop branch has to change them and leaving such a tab undoes
// both.
void ShopScreen::onTab() {
    const std::string name = selectedTab();
    show(vip_, true);
    show(vipLine_, true);
    index = -1;
    // The active page is left alone, which matters for tabs that share one: Btn_sc and Btn_lb both
    // use screen_shop and differ only in the rows.
    auto page = [this](const char* id) {
        if (screen_ && screen_->activeScreenID() != id) screen_->showScreen(id);
    };
    if (name == "Btn_dj") {
        page("screen_dj");
        freeCountdown();
        if (djList_) djList_->setSelectedIndex(-1);
    } else if (name == "Btn_sc" || name == "Btn_lb") {
        page("screen_shop");
        showMall(name == "Btn_sc" ? '2' : '3');
    } else if (name == "Btn_sm" || name == "Btn_yx") {
        show(vip_, false);
        show(vipLine_, false);
        // index is set before the dispatch because the mediator reads it when choosing the table
        // and filtering pushes. The page is not switched here; openShop does that when the entries
        // arrive.
        index = name == "Btn_sm" ? StrangeShop::kMystery : StrangeShop::kPrestige;
        openDescoverySignal->dispatch(index);
    } else if (name == "Btn_chongzhi") {
        page("screen_cz");
    }
}

// Refills the one collection shared by the mall and pack tabs with pointers to the rows of the
// given class, in table order, then scrolls to the top because the old offset belonged to other
// rows. Without tables the list becomes empty.
void ShopScreen::showMall(char kind) {
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    std::vector<std::any> rows;
    if (const auto* all = csv ? csv->getTargetArr<Mall>() : nullptr)
        for (const auto& r : *all)
            if (kindOf(r) == kind) rows.emplace_back(&r);
    mallData_->setItems(std::move(rows));
    if (shopList_) shopList_->scrollToPosition(0, 0, 0);
}

// The items stay the same; announcing each as updated has its row drawn again with the current
// purchase counters, VIP level and first-deposit flags. The strange-shop rows are not part of
// this, they change through updateShop.
void ShopScreen::update() {
    for (int i = 0; i < mallData_->length(); ++i) mallData_->updateItemAt(i);
    for (int i = 0; i < rechargeData_->length(); ++i) rechargeData_->updateItemAt(i);
    freeCountdown();
}

// The state is set to "not free yet" before the end time is handed over. The completion listener
// may run inside that call and set the opposite, so resetting afterwards would wipe out a free
// draw that is already due.
void ShopScreen::freeCountdown() {
    couldFree = false;
    show(tFree_, false);
    show(tTimer_, true);
    show(tDescribe_, true);
    const auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
    // A time already come completes inside the call.
    if (freeTime_) freeTime_->endTime(avatar ? double(avatar->llFreeHeroDrawoffTimeNext) : 0.0);
}

void ShopScreen::setStrange(std::vector<StrangeShop::Entry> list) {
    // The entries are replaced before the collection, because the collection holds only positions
    // and drawing a row looks up entries_ at that position.
    entries_ = std::move(list);
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < entries_.size(); ++i) rows.emplace_back(i);
    strangeData_->setItems(std::move(rows));
}

// Shows the entries as a newly opened shop: page, refresh-token count, rows, and the list at its
// top. updateShop is the counterpart for a shop already on view.
void ShopScreen::openShop(std::vector<StrangeShop::Entry> list) {
    if (screen_ && screen_->activeScreenID() != "screen_sm") screen_->showScreen("screen_sm");
    if (tokens_) tokens_->setText(std::to_string(userData ? userData->findItemCount(StrangeShop::kRefreshToken) : 0));
    setStrange(std::move(list));
    if (smList_) smList_->scrollToPosition(0, 0, 0);
}

void ShopScreen::updateShop(std::vector<StrangeShop::Entry> list) {
    if (!screen_ || screen_->activeScreenID() != "screen_sm") return;
    // The offsets are read before the rows are replaced and restored afterwards, so a push does
    // not move the list under the player's finger.
    const float h = smList_ ? smList_->horizontalScrollPosition() : 0, v = smList_ ? smList_->verticalScrollPosition() : 0;
    setStrange(std::move(list));
    if (smList_) smList_->scrollToPosition(h, v, 0);
}

rt::DisplayObjectPtr ShopScreen::drawDraw(const Mall& row, const std::string& symbol) {
    auto drawn = layoutSprite(kLayout, symbol);
    if (auto* icon = drawn->getImageLoader("icon"))
        if (localAsset) icon->setSource(localAsset->getTexture(std::string(row.ItemIcon())));
    return drawn;
}

rt::DisplayObjectPtr ShopScreen::drawMall(const Mall& row, const std::string& symbol, rt::ConnectionBag& taps) {
    auto drawn = layoutSprite(kLayout, symbol);
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    if (auto* icon = drawn->optionalChild<rt::DisplayObjectContainer>("icon")) {
        icon->removeChildren();
        // ItemID is text in this table. atoi takes its leading number, and text without one gives
        // 0; if no item is found the icon holder stays empty.
        const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(std::atoi(std::string(row.ItemID()).c_str()))) : nullptr;
        if (item) icon->addChild(IntegrateManager::getEasyIcon(item));
    }
    if (auto* t = drawn->getTextField("label1")) t->setText(std::string(row.Name()));
    if (auto* t = drawn->getTextField("label3")) t->setText(std::string(row.Describe()));
    if (auto* t = drawn->getTextField("label4")) t->setText(std::to_string(row.SalePrice()));
    if (auto* c = drawn->getImageLoader("Currency"))
        if (localAsset) c->setSource(localAsset->getTexture("img_currency" + std::to_string(row.Currency())));
    auto* buy = drawn->getButton<FendraButton>("btn_buy");
    if (!buy) return drawn;
    // Packs can be bought once: a counter above 0 disables the button and changes label2. Other
    // rows leave label2 as the layout has it.
    if (kindOf(row) == '3') {
        const auto counter = userData ? userData->getMallBuyInfo(row.ID()) : nullptr;
        const bool bought = counter && counter->dwBuyCount > 0;
        buy->setEnabled(!bought);
        if (auto* t = drawn->getTextField("label2")) t->setText(bought ? kBought : kOnce);
    }
    const std::int32_t vip = userData && userData->AccountInfo ? userData->AccountInfo->dwVIPLevel : 0;
    // This check can only disable. It has to follow the pack check, whose setEnabled would
    // otherwise turn the button on again for a player below the needed level. At VIP 2, a row with
    // Restrict 3 stays disabled.
    if (vip < row.Restrict()) buy->setEnabled(false);
    // The lambda keeps the address of the table row, which outlives this call, and the connection
    // goes into the row's own bag.
    const Mall* r = &row;
    taps.add(buy->onTriggered().add([this, r] { buySignal->dispatch(r); }));
    return drawn;
}

rt::DisplayObjectPtr ShopScreen::drawRecharge(const Recharge& row, std::size_t position, const std::string& symbol,
                                              rt::ConnectionBag& taps) {
    auto drawn = layoutSprite(kLayout, symbol);
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    if (auto* icon = drawn->optionalChild<rt::DisplayObjectContainer>("icon")) {
        icon->removeChildren();
        // The icon is the same on every recharge row: item 90002, the diamonds.
        if (const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(kDiamondItem)) : nullptr)
            icon->addChild(IntegrateManager::getEasyIcon(item));
    }
    if (auto* t = drawn->getTextField("label1")) t->setText(std::to_string(row.Number()) + "钻石");
    if (auto* t = drawn->getTextField("label2")) t->setText("充值：" + std::to_string(row.Money()) + "元");
    const std::int32_t flags = userData && userData->AccountInfo ? userData->AccountInfo->dwFirstDepositFlag : 0;
    // Each recharge position has one bit, set once its first deposit is used. Flags of 5 (binary
    // 101) mark positions 0 and 2. The bound keeps the shift within the 32-bit value. Since
    // positions come from the filtered table order, changing the ID range or the order changes
    // which bit a row reads.
    const bool used = position < 31 && (flags >> position) & 1;
    if (auto* s = drawn->optionalChild<rt::DisplayObject>("shuangbei")) s->setVisible(!used);
    // Before the first deposit the line adds both bonuses, so First 60 and Additional 10 are shown
    // as 70 extra diamonds. Afterwards the row's ordinary description takes its place.
    if (auto* t = drawn->getTextField("label3"))
        t->setText(used ? std::string(row.Description())
                        : "额外送" + std::to_string(row.First() + row.Additional()) + "钻石(仅首充)");
    if (auto* buy = drawn->getButton<FendraButton>("btn_buy")) {
        const Recharge* r = &row;
        taps.add(buy->onTriggered().add([this, r] { chongzhiSignal->dispatch(r); }));
    }
    return drawn;
}

rt::DisplayObjectPtr ShopScreen::drawStrange(std::size_t position, const std::string& symbol, rt::ConnectionBag& taps) {
    auto drawn = layoutSprite(kLayout, symbol);
    // The entry is copied into the tap handler, so a tap dispatches the entry and position that
    // were drawn, even if entries_ has been replaced since.
    const StrangeShop::Entry e = entries_[position];
    taps.add(StrangeShop::drawRow(*drawn, e, StrangeShop::Look{}, userData ? userData->tables() : nullptr, assetManager,
                                  [this, e, position] { buyQYSignal->dispatch(e, std::int32_t(position)); }));
    return drawn;
}

}  // namespace game
