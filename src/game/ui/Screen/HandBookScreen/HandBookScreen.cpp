/*
 * Lists the Item table's heroes, equipment and treasures under two levels of tabs. A top tab picks
 * a sub-tab bar, a sub-tab change runs onSub() and fillEntries(), and the filled collection makes
 * the list call drawEntry() or drawTreasure() by row index. The row vectors must therefore hold
 * the new rows before a collection is filled. Entries and treasures have separate vectors,
 * collections and lists, while drawn_ and entryLinks_ belong to the entries alone and are cleared
 * before each refill.
 */
#include "game/ui/Screen/HandBookScreen/HandBookScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/other/FragmentCompose.h"
#include "game/ui/other/IndexedRows.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// The position is the top tab's index, and the part after the underscore also names its sub-tab
// bar: "Btn_wj" goes with "tab_wj".
constexpr const char* kTops[2] = {"Btn_wj", "Btn_zb"};
// Bases of the universal fragment ids, heroes first. The quality is added, so quality 3 gives
// 60993 for heroes and 61993 for equipment.
constexpr std::int32_t kUniversal[2] = {60990, 61990};

// The entries of a sub-tab, by the decimal text of the item id.
bool listed(const Item& item, const std::string& button, int index) {
    // Equipment is told apart by the third digit: 20105 has '1' there and falls under "Btn_wq".
    // The size tests reject ids too short to have that digit. Treasures are matched before the
    // quality test and so appear at any quality. For heroes, index 1 looks for ids that begin with
    // "12".
    const std::string id = std::to_string(item.ItemID());
    if (button == "Btn_bw") return id.starts_with("3");
    if (item.Qual() <= 2) return false;
    if (button == "Btn_wq") return id.starts_with("2") && id.size() > 2 && id[2] == '1';
    if (button == "Btn_fj") return id.starts_with("2") && id.size() > 2 && id[2] == '2';
    if (button == "Btn_ch") return id.starts_with("2") && id.size() > 2 && id[2] == '3';
    // The hero groups by the sub-tab's index: "11", "12", "13".
    return id.starts_with(std::to_string(11 + index));
}
}  // namespace

HandBookScreen::HandBookScreen()
    : BaseScreen(NAME, kGroup),
      entryData_(std::make_shared<rt::ListCollection>()),
      treasureData_(std::make_shared<rt::ListCollection>()) {
    duihuanSignal = creatSignal<const Hero*, const Equipment*, std::int32_t>();
}

HandBookScreen::~HandBookScreen() = default;

// Checks the layout first, so asking before it is built gives null.
FendraList* HandBookScreen::entryList() const { return layout() ? find<FendraList>("Screen/list/list") : nullptr; }
FendraList* HandBookScreen::treasureList() const { return layout() ? find<FendraList>("Screen/baowuList") : nullptr; }

FendraTab* HandBookScreen::subBar(int top) const {
    return top < 0 ? nullptr : find<FendraTab>(std::string("screen_tujian/tab_") + (top == 0 ? "wj" : "zb"));
}

// Searches from the newest record back, because an item may have been drawn more than once since
// drawn_ was last cleared. The weak pointers do not keep old sprites alive, and one that has
// expired or left the stage is passed over.
KiroSprite* HandBookScreen::drawnEntry(std::int32_t itemID) const {
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
        if (it->first == itemID)
            if (auto spr = it->second.lock(); spr && spr->stage()) return spr.get();
    return nullptr;
}

void HandBookScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_HandBookScreen", LAYOUT_ALLTOP);
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    if (auto* tab = find<FendraTab>("tab_tujian"))
        listeners() += tab->toggleGroup.onChange().add([this, tab] {
            if (tab->toggleGroup.selectedIndex() >= 0) selectTop(tab->toggleGroup.selectedIndex());
        });
    // Both bars are heard all the time; onSub() gets the bar's own number and ignores the one that
    // does not belong to the current top tab.
    for (int t = 0; t < 2; ++t)
        if (FendraTab* bar = subBar(t)) listeners() += bar->toggleGroup.onChange().add([this, t] { onSub(t); });
    // Bound before the first tab is selected, since that selection already fills the collections.
    IndexedRows::bind(entryList(), entryData_, [this](std::size_t i, const std::string& symbol) { return drawEntry(i, symbol); });
    IndexedRows::bind(treasureList(), treasureData_,
                      [this](std::size_t i, const std::string& symbol) { return drawTreasure(i, symbol); });
    if (auto* tab = find<FendraTab>("tab_tujian")) tab->toggleGroup.setSelectedIndex(0);
    // Covers the case where selecting index 0 raised no change. If the listener has already run,
    // selectTop() sees the same index and returns.
    selectTop(0);
}

// Switches the top tab in a fixed order: the old bar is deselected, top_ changes, the new bar's
// first sub-tab is filled, and the counts are refreshed last.
void HandBookScreen::selectTop(int index) {
    if (index == top_) return;
    // Done while top_ still names the old tab; onSub() then meets a selected index of -1 and fills
    // nothing. On the first call top_ is -1 and there is no old bar.
    if (FendraTab* old = subBar(top_)) old->toggleGroup.setSelectedIndex(-1);
    for (int t = 0; t < 2; ++t)
        if (auto* b = find<FendraButton>(std::string("tab_tujian/") + kTops[t])) b->setVisible(t != index);
    top_ = index == 1 ? 1 : 0;
    const std::string name = kTops[top_];
    // Turns the button name into the screen name, "Btn_zb" into "tab_zb".
    if (auto* nav = find<FendraScreenNavigator>("screen_tujian")) nav->showScreen("tab_" + name.substr(name.find('_') + 1));
    if (FendraTab* bar = subBar(top_)) {
        // A bar already at 0 would raise no change, so its list is filled directly; otherwise
        // setting the index leads to onSub() through the listener.
        if (bar->toggleGroup.selectedIndex() == 0) onSub(top_);
        else bar->toggleGroup.setSelectedIndex(0);
    }
    updateInfo();
}

void HandBookScreen::selectSub(int index) {
    if (FendraTab* bar = subBar(top_)) bar->toggleGroup.setSelectedIndex(index);
}

void HandBookScreen::onSub(int top) {
    FendraTab* bar = subBar(top);
    // Also guards the next lines, as selectedItem() is read without a null test and needs a
    // selected index.
    if (top != top_ || !bar || bar->toggleGroup.selectedIndex() < 0) return;
    const int index = bar->toggleGroup.selectedIndex();
    fillEntries(bar->toggleGroup.selectedItem()->name(), index);
}

void HandBookScreen::fillEntries(const std::string& button, int index) {
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    std::vector<const Item*> rows;
    if (csv) rows = csv->getAppointArrFun<Item>([&](const Item& item) { return listed(item, button, index); });
    // Highest quality first; the stable sort keeps rows of equal quality in the order the lookup
    // returned them.
    std::stable_sort(rows.begin(), rows.end(), [](const Item* a, const Item* b) { return a->Qual() > b->Qual(); });
    const bool treasure = button == "Btn_bw";
    // The universal fragment counts and icons for qualities 3 to 5 have no use beside treasures,
    // so they are hidden there and shown again for the other sub-tabs.
    for (int i = 3; i <= 5; ++i) {
        if (auto* t = find<rt::TextField>("Screen/list/label_wn" + std::to_string(i))) t->setVisible(!treasure);
        if (auto* img = find<FendraImageLoader>("Screen/list/image_wn" + std::to_string(i))) img->setVisible(!treasure);
    }
    if (treasure) {
        // The entries and their drawn rows stay as they were while the treasures are shown.
        treasures_ = std::move(rows);
        IndexedRows::fill(*treasureData_, treasures_.size());
    } else {
        // A new sub-tab starts at the top; updateInfo() refills without this and leaves the scroll
        // position alone.
        if (auto* list = entryList()) list->scrollToPosition(0, 0, 0);
        entries_ = std::move(rows);
        // Drops the button connections and records of the old rows before the fill, because
        // drawEntry() adds new ones as rows are drawn.
        entryLinks_.clear();
        drawn_.clear();
        IndexedRows::fill(*entryData_, entries_.size());
    }
    if (auto* nav = find<FendraScreenNavigator>("Screen")) nav->showScreen(treasure ? "baowuList" : "list");
}

// Returns early if the layout is not built yet. It keeps the current rows and fetches only counts
// and icons anew, so it suits the moment after a compose reply.
void HandBookScreen::updateInfo() {
    if (!layout()) return;
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    for (int q = 3; q <= 5; ++q) {
        // For the equipment tab and q = 5 this is 61990 + 5 = 61995. Before a top tab is chosen
        // the hero base applies.
        const std::int32_t id = kUniversal[top_ == 1 ? 1 : 0] + q;
        if (auto* t = find<rt::TextField>("Screen/list/label_wn" + std::to_string(q)))
            t->setText(std::to_string(userData ? userData->getWNBebrisCount(id) : 0));
        auto* img = find<FendraImageLoader>("Screen/list/image_wn" + std::to_string(q));
        const Item* item = csv ? csv->getAppointData<Item, "ItemID">(id) : nullptr;
        if (img && item && assetManager) img->setSource(assetManager->getTexture(item->ItemIcon()));
    }
    // Every entry drawn again, with the counts the store holds now.
    entryLinks_.clear();
    drawn_.clear();
    IndexedRows::fill(*entryData_, entries_.size());
}

rt::DisplayObjectPtr HandBookScreen::drawEntry(std::size_t index, const std::string& symbol) {
    // The index comes from the list, so it is checked against the vector; an item id of 0 counts
    // as no entry.
    if (index >= entries_.size() || !entries_[index] || entries_[index]->ItemID() == 0) return nullptr;
    const Item& item = *entries_[index];
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr || !userData) return spr;
    const CsvManager* csv = userData->tables();
    // Type 1 is looked up as a hero and type 2 as equipment, so at most one of the two pointers is
    // set. Past the test below exactly one is, which lets the later lines fall back to equip
    // whenever hero is null.
    const Hero* hero = item.Type() == 1 && csv ? csv->getAppointData<Hero, "ItemID">(item.ItemID()) : nullptr;
    const Equipment* equip = item.Type() == 2 && csv ? csv->getAppointData<Equipment, "ItemID">(item.ItemID()) : nullptr;
    if (!hero && !equip) return spr;  // the bare template
    // Recorded for drawnEntry(); rows that stay a bare template are not.
    drawn_.emplace_back(item.ItemID(), spr);
    auto icon = IntegrateManager::getEasyIcon(&item);
    if (auto* loader = spr->getChild<FendraImageLoader>("icon")) {
        loader->addChild(icon);
        if (hero) ShowTipManager::setHero(*loader, HeroFightInfo::creatFromHero(*hero, std::nullopt, csv, userData));
        else ShowTipManager::setEquip(*loader, EquipmentFightInfo::creatFromEquip(*equip, csv));
    }
    const std::int32_t pieces = hero ? hero->PiecesType() : equip->PiecesType();
    const std::int32_t need = hero ? hero->PiecesNumber() : equip->PiecesNumber();
    // Only the entry's own fragments count in the label: 30 held of 80 reads "30/80". Universal
    // fragments enter later, in the test for composing.
    const std::int32_t held = userData->getBebrisCount(pieces);
    const std::int32_t quality = hero ? hero->Qual() : item.Qual();
    IntegrateManager::GetClassQualItemName(std::to_string(held) + "/" + std::to_string(need), 0, quality,
                                           spr->getTextField("label_num"));
    if (auto* t = spr->getTextField("label")) t->setText(std::string(item.Name()));
    const std::int32_t universal = hero ? userData->getWNBebrisCountFromItem(*hero, item.Qual())
                                        : userData->getWNBebrisCountFromItem(*equip, item.Qual());
    const bool ready = FragmentCompose::composable(held, universal, need);
    // The grey tint and the disabled button both follow from ready, so they agree.
    if (!ready && icon) icon->setColor(kGrey);
    if (auto* b = spr->getButton<FendraButton>("btn_duihuan")) {
        b->setEnabled(ready);
        // The shortfall in the entry's own fragments: 80 needed and 30 held give 50. It is zero or
        // negative when those fragments are enough by themselves.
        const std::int32_t n = need - held;
        // The handler copies the row pointers and the number, as it runs after this call has
        // returned. Its connection is kept in entryLinks_, so clearing that bag cuts it.
        entryLinks_ += b->onTriggered().add([this, hero, equip, n] { duihuanSignal->dispatch(hero, equip, n); });
    }
    return spr;
}

// Draws a row with icon, name and tip but no button, and greys the icon unless the player owns the
// item.
rt::DisplayObjectPtr HandBookScreen::drawTreasure(std::size_t index, const std::string& symbol) {
    if (index >= treasures_.size() || !treasures_[index]) return nullptr;
    const Item& item = *treasures_[index];
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr) return spr;
    auto icon = IntegrateManager::getEasyIcon(&item);
    if (auto* t = spr->getTextField("label")) t->setText(std::string(item.Name()));
    auto* loader = spr->getChild<FendraImageLoader>("icon");
    if (loader) loader->addChild(icon);
    // Without userData there are no tables and no row is found below, which is why the ownership
    // loops can read userData without testing it.
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    const std::string id = std::to_string(item.ItemID());
    bool owned = false;
    if (id.starts_with("3")) {
        if (const Treasure* row = csv ? csv->getAppointData<Treasure, "ItemID">(item.ItemID()) : nullptr) {
            if (loader) ShowTipManager::setTreasure(*loader, TreasureFightInfo::creatFromEquip(*row, csv));
            // Ownership is compared by the Treasure row's own ID, not by the item id used to find
            // that row. If no row is found, owned stays false and the icon is grey.
            for (const auto& t : userData->listTreasureInfoToClient) owned = owned || (t && t->dwTreasureID == row->ID());
        }
    } else if (id.starts_with("2")) {
        if (const Equipment* row = csv ? csv->getAppointData<Equipment, "ItemID">(item.ItemID()) : nullptr) {
            if (loader) ShowTipManager::setEquip(*loader, EquipmentFightInfo::creatFromEquip(*row, csv));
            for (const auto& e : userData->listEquipmentInfoToClient)
                owned = owned || (e && e->dwEquipmentID == row->ID());
        }
    }
    if (!owned && icon) icon->setColor(kGrey);
    return spr;
}

}  // namespace game
