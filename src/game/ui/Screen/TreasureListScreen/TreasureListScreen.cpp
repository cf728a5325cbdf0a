/*
 * Shows two pages, treasures and fragment stacks, each a list fed by its own collection of
 * std::any rows. setTreasureCollection() fills both collections, refillTreasures() and update()
 * later refresh one each, and the draw functions cast a row back to its type and build its sprite.
 * The selected tab decides which page is in view and what the count label counts. Row buttons
 * raise treasureSignal and hechengSignal, and the work behind them is done by the listeners.
 */
#include "game/ui/Screen/TreasureListScreen/TreasureListScreen.h"

#include <any>
#include <cstdlib>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// Display text for the label on both pages; no limit is enforced with it here.
constexpr const char* kBagSize = "/100";
// Each page name serves twice: as the navigator's screen id and as the list's child name below
// "screen/".
constexpr const char* kTreasurePage = "List_treasure";
constexpr const char* kChipPage = "List_treasureChip";
}  // namespace

TreasureListScreen::TreasureListScreen()
    : BaseScreen(NAME, kGroup),
      treasureData_(std::make_shared<rt::ListCollection>()),
      chipData_(std::make_shared<rt::ListCollection>()) {
    ifOncePreviousScreen = true;
    treasureSignal = creatSignal<TreasurePtr, std::string>();
    hechengSignal = creatSignal<std::int32_t>();
}

TreasureListScreen::~TreasureListScreen() = default;

void TreasureListScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_TreasureListScreen", LAYOUT_ALLTOP);
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    count_ = find<rt::TextField>("label_count");
    tab_ = find<FendraTab>("tab");
    screen_ = find<FendraScreenNavigator>("screen");
    treasureList_ = find<FendraList>(std::string("screen/") + kTreasurePage);
    chipList_ = find<FendraList>(std::string("screen/") + kChipPage);
    if (tab_) listeners() += tab_->toggleGroup.onChange().add([this] { onTab(); });
    if (auto* chip = find<FendraButton>(std::string("tab/") + kChipTab))
        IntegrateManager::buttonShowCount(*chip, [](ShowSprite&) {}, "Bebris");
    // Shared set-up of both lists. The draw function is set before the data, so no row can be
    // asked for without it, and a layout without the list is tolerated.
    auto wire = [](FendraList* list, const std::shared_ptr<rt::ListCollection>& data, auto draw) {
        if (!list) return;
        list->drawRowsWith(draw);  // the rows' buttons take their own taps
        list->setDataProvider(data);
    };
    wire(treasureList_, treasureData_, [this](const std::any& d, const std::string&, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        // The pointer form of any_cast gives null on another type instead of throwing. The stored
        // type must match exactly, so rows have to be put in as TreasurePtr.
        const auto* t = std::any_cast<TreasurePtr>(&d);
        return t ? drawTreasure(*t, taps) : nullptr;
    });
    wire(chipList_, chipData_, [this](const std::any& d, const std::string&, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
        const auto* f = std::any_cast<std::shared_ptr<SBebrisInfoToClient>>(&d);
        return f ? drawChip(*f, taps) : nullptr;
    });
}

// The fragments go in first, so the label is computed from complete data. onTab() is called
// outright, so page and label are right even if index 0 was already selected and the tab reports
// no change.
void TreasureListScreen::setTreasureCollection(std::vector<TreasurePtr> treasures, Fragments fragments) {
    std::vector<std::any> chips;
    for (auto& f : fragments) chips.emplace_back(std::move(f));
    chipData_->setItems(std::move(chips));
    refillTreasures(std::move(treasures));
    if (tab_) tab_->toggleGroup.setSelectedIndex(0);
    onTab();
}

// treasures_ keeps the typed list for treasureRows(), while the collection gets std::any copies of
// the pointers. Both refer to the same treasure objects.
void TreasureListScreen::refillTreasures(std::vector<TreasurePtr> treasures) {
    treasures_ = std::move(treasures);
    std::vector<std::any> rows;
    for (const auto& t : treasures_) rows.emplace_back(t);
    treasureData_->setItems(std::move(rows));
    countLabel();
}

void TreasureListScreen::onTab() {
    // A missing tab bar or an empty selection counts as the treasure page.
    const bool chips = tab_ && tab_->toggleGroup.selectedItem() && tab_->toggleGroup.selectedItem()->name() == kChipTab;
    if (screen_) {
        const std::string id = chips ? kChipPage : kTreasurePage;
        // The page already in view is not shown a second time.
        if (screen_->activeScreenID() != id) screen_->showScreen(id);
    }
    countLabel();
}

void TreasureListScreen::countLabel() {
    if (!count_) return;
    const bool chips = tab_ && tab_->toggleGroup.selectedItem() && tab_->toggleGroup.selectedItem()->name() == kChipTab;
    // The fragment page counts stacks, not pieces: three stacks of 20 read "3/100". The treasure
    // page asks the store and not the rows, so the rows must be refilled when the store changes.
    const std::int32_t n = chips ? chipData_->length() : userData ? userData->getTreasureNum() : 0;
    count_->setText(std::to_string(n) + kBagSize);
}

// Checks each stack against the store. The index moves on only when a row is kept, because a
// removal shifts the next row into the same place: with A, B, C and B used up, B goes at index 1
// and C is then checked at index 1. The label is not touched here; a refillTreasures() afterwards
// brings it up to date.
void TreasureListScreen::update() {
    for (int i = 0; i < chipData_->length();) {
        const auto* f = std::any_cast<std::shared_ptr<SBebrisInfoToClient>>(&chipData_->getItemAt(i));
        if (f && *f && userData && userData->getBebrisCount((*f)->dwBebrisID) > 0) {
            chipData_->updateItemAt(i);
            ++i;
        } else {
            chipData_->removeItemAt(i);
        }
    }
}

// Ids in row order; a row without a fragment is left out.
std::vector<std::int32_t> TreasureListScreen::fragmentIDs() const {
    std::vector<std::int32_t> out;
    for (const auto& item : chipData_->items())
        if (const auto* f = std::any_cast<std::shared_ptr<SBebrisInfoToClient>>(&item); f && *f) out.push_back((*f)->dwBebrisID);
    return out;
}

rt::DisplayObjectPtr TreasureListScreen::drawTreasure(const TreasurePtr& t, rt::ConnectionBag& taps) {
    auto row = layoutSprite(kLayout, "spr_treasureRow");
    // A treasure without table data still gives a row, just as the layout has it and with no
    // button wired.
    if (!t || !t->hasRow()) return row;
    PickerRows::drawTreasure(*row, t, "treasurename", userData);
    const auto& rec = *t->sTquipmentInfoToClient;
    if (auto* name = row->optionalChild<rt::TextField>("treasurename"))
        IntegrateManager::GetClassQualItemName(t->item ? t->item->Name() : std::string_view(), rec.dwClass, kNameColour, name);
    if (auto* jl = row->getButton<FendraButton>("Btn_jl")) {
        jl->setEnabled(rec.dwClass < kTopClass);
        // The handler holds its own shared pointer, so the treasure stays alive as long as the row
        // can be tapped. The connection goes into the row's bag and not the screen's, since rows
        // are drawn again and again.
        taps.add(jl->onTriggered().add([this, t] { treasureSignal->dispatch(t, "Btn_jl"); }));
    }
    return row;
}

// The fragment id is looked up in two tables: as ItemID for the name, icon and quality, and as
// PiecesType for the treasure it composes into. Either may be missing, which gives an empty name
// and quality 0, or a disabled button.
rt::DisplayObjectPtr TreasureListScreen::drawChip(const std::shared_ptr<SBebrisInfoToClient>& f, rt::ConnectionBag& taps) {
    auto row = layoutSprite(kLayout, "spr_treasureChip");
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    if (!f || !csv) return row;
    const Item* item = csv->getAppointData<Item, "ItemID">(CsvValue(f->dwBebrisID));
    const Treasure* into = csv->getAppointData<Treasure, "PiecesType">(CsvValue(f->dwBebrisID));
    const std::int32_t quality = item ? item->Qual() : 0;
    if (auto* name = row->optionalChild<rt::TextField>("treasurename"))
        IntegrateManager::GetClassQualItemName(item ? item->Name() : std::string_view(), 0, quality, name);
    if (auto* icon = row->optionalChild<rt::DisplayObjectContainer>("icon")) {
        icon->removeChildren();
        if (item) icon->addChild(IntegrateManager::getEasyIcon(item));
    }
    PickerRows::stars(*row, quality);
    if (auto* num = row->optionalChild<rt::TextField>("numValue")) num->setText(std::to_string(f->dwNum));
    if (auto* hc = row->getButton<FendraButton>("btn_hc")) {
        // The table holds the number as text, and atoi needs a terminated string, hence the copy.
        // With 10 needed, a stack of 9 disables the button and one of 10 enables it.
        const int need = into ? std::atoi(std::string(into->PiecesNumber()).c_str()) : 0;
        hc->setEnabled(into && f->dwNum >= need);
        if (into) {
            // The signal carries the treasure's table id, not the fragment's. It is copied out so
            // that the handler depends on no table pointer.
            const std::int32_t id = into->ID();
            taps.add(hc->onTriggered().add([this, id] { hechengSignal->dispatch(id); }));
        }
    }
    return row;
}

}  // namespace game
