/*
 * Shows the player's equipment on one page and fragment stacks on the other, and reports button
 * taps through two signals. The setters replace a vector and refill its collection by count alone;
 * the row drawers then get an index and look the record up in that vector, so vector and
 * collection must change together. Links made by drawn rows gather in one bag per page, emptied
 * before each refill. The count label follows the page in tab_, and update returns to the first
 * page and drops used-up stacks.
 */
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/components/ShowSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "game/ui/other/FragmentCompose.h"
#include "game/ui/other/IndexedRows.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// Indexed by tab_, so the order must match the tab buttons: 0 is equipment, 1 is fragments.
constexpr const char* kPages[2] = {"spr_equip", "spr_EquipChip"};

// A missing user or missing tables gives null, just like an unknown id, so callers test only the
// result.
const Item* itemOf(const UserData* user, std::int32_t id) {
    const CsvManager* csv = user ? user->tables() : nullptr;
    return csv ? csv->getAppointData<Item, "ItemID">(id) : nullptr;
}
// A fragment item's TypeValues is the id of the Equipment row it belongs to. A null fragment
// passes through as null, which lets callers chain this after itemOf without a check between.
const Equipment* pieceOf(const UserData* user, const Item* fragment) {
    const CsvManager* csv = user ? user->tables() : nullptr;
    return csv && fragment ? csv->getAppointData<Equipment, "ID">(fragment->TypeValues()) : nullptr;
}
}  // namespace

EquipListScreen::EquipListScreen()
    : BaseScreen(NAME, kGroup),
      equipData_(std::make_shared<rt::ListCollection>()),
      chipData_(std::make_shared<rt::ListCollection>()) {
    // Signals and collections exist from construction on, so neither subscribing nor filling has
    // to wait for the layout.
    equipSignal = creatSignal<EquipPtr, std::string>();
    chipHCSignal = creatSignal<std::int32_t, std::int32_t>();
    ifOncePreviousScreen = true;
}

EquipListScreen::~EquipListScreen() = default;

// Looked up afresh on each call, and null until the layout has been built.
FendraList* EquipListScreen::equipList() const {
    return layout() ? find<FendraList>("screen/spr_equip/List_equip") : nullptr;
}
FendraList* EquipListScreen::chipList() const {
    return layout() ? find<FendraList>("screen/spr_EquipChip/List_equipChip") : nullptr;
}
KiroSprite* EquipListScreen::equipRow(int index) const { return PickerRows::rowAt(equipList(), index); }
KiroSprite* EquipListScreen::chipRow(int index) const { return PickerRows::rowAt(chipList(), index); }

// buildLayout has to run before the lookups, which search the tree it creates. The lists are bound
// last, and their callbacks read equips_ and chips_ only when a row is drawn.
void EquipListScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_EquipListScreen", LAYOUT_ALLTOP);
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    if (auto* tab = find<FendraTab>("tab")) {
        // A negative index means no tab is selected. It is ignored here because selectTab would
        // turn it into page 0.
        listeners() += tab->toggleGroup.onChange().add([this, tab] {
            if (tab->toggleGroup.selectedIndex() >= 0) selectTab(tab->toggleGroup.selectedIndex());
        });
        if (auto* chip = find<FendraButton>("tab/Btn_equipChip"))
            IntegrateManager::buttonShowCount(*chip, [](ShowSprite&) {}, ShowSprite::BEBRIS);
    }
    // This button belongs to the page and not to a row, so it sends a null piece; a receiver has
    // to look at the button name first.
    onTap(find<FendraButton>("screen/spr_equip/Btn_fj"), [this] { equipSignal->dispatch(nullptr, "Btn_fj"); });
    IndexedRows::bind(equipList(), equipData_, [this](std::size_t i, const std::string& s) { return drawEquip(i, s); });
    IndexedRows::bind(chipList(), chipData_, [this](std::size_t i, const std::string& s) { return drawChip(i, s); });
}

// The vector is replaced first because rows read it by index. The old links go before the refill:
// rows drawn for the new list add theirs to the same bag, and a later clear would cut off their
// buttons.
void EquipListScreen::setEquipCollection(std::vector<EquipPtr> list) {
    equips_ = std::move(list);
    equipLinks_.clear();
    IndexedRows::fill(*equipData_, equips_.size());
    showCount();
}

// Rows appear in the order given; the caller sorts beforehand with sortEquipBrbris.
void EquipListScreen::setEquipChipCollection(std::vector<ChipPtr> list) {
    chips_ = std::move(list);
    chipLinks_.clear();
    IndexedRows::fill(*chipData_, chips_.size());
    showCount();
}

void EquipListScreen::update() {
    selectTab(0);
    if (auto* tab = find<FendraTab>("tab")) tab->toggleGroup.setSelectedIndex(0);
    // Erasing keeps the order of the remaining stacks, so no new sort is needed, but it shifts
    // their indices, so the collection is filled again. Without user data every stack is dropped.
    std::erase_if(chips_, [this](const ChipPtr& chip) {
        return !chip || !userData || userData->getBebrisCount(chip->dwBebrisID) <= 0;
    });
    chipLinks_.clear();
    IndexedRows::fill(*chipData_, chips_.size());
    showCount();
}

// Any index but 1 selects the equipment page, so -1 and 2 both give 0. tab_ is set before the
// navigator is looked up, so the choice holds even when there is no layout yet.
void EquipListScreen::selectTab(int index) {
    tab_ = index == 1 ? 1 : 0;
    if (auto* nav = layout() ? find<FendraScreenNavigator>("screen") : nullptr)
        if (nav->activeScreenID() != kPages[tab_]) nav->showScreen(kPages[tab_]);
    showCount();
}

void EquipListScreen::showCount() {
    auto* label = layout() ? find<rt::TextField>("label_count") : nullptr;
    if (!label) return;
    // The equipment number comes from the user data and not from equips_. The fragment number
    // counts stacks, not fragments: three stacks of 40 show "3/100".
    const std::int32_t n = tab_ == 0 ? (userData ? userData->getEquipmentNum() : 0) : std::int32_t(chips_.size());
    label->setText(std::to_string(n) + "/" + std::to_string(kBagLimit));
}

// Goes from the stack to its item and on to the equipment row; if either is missing the stack is
// not composable. The universal fragments are counted by the fragment item's quality.
bool EquipListScreen::composable(const SBebrisInfoToClient& chip) const {
    const Item* item = itemOf(userData, chip.dwBebrisID);
    const Equipment* piece = pieceOf(userData, item);
    if (!piece || !userData) return false;
    return FragmentCompose::composable(chip.dwNum, userData->getWNBebrisCountFromItem(*piece, item->Qual()),
                                       piece->PiecesNumber());
}

// Each key is worked out once before sorting, since composable does several lookups that a
// comparator would repeat. A ready stack of quality 3 comes before an unready one of quality 5; of
// two ready stacks of quality 4, id 12 comes before id 10. A null stack gets the key false, 0, 0.
void EquipListScreen::sortEquipBrbris(std::vector<ChipPtr>& chips) const {
    struct Key {
        bool ready;
        std::int32_t quality, id;
    };
    std::vector<std::pair<Key, ChipPtr>> keyed;
    keyed.reserve(chips.size());
    for (auto& c : chips) {
        const Item* item = c ? itemOf(userData, c->dwBebrisID) : nullptr;
        keyed.push_back({{c && composable(*c), item ? item->Qual() : 0, c ? c->dwBebrisID : 0}, c});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.ready != b.first.ready) return a.first.ready;
        if (a.first.quality != b.first.quality) return a.first.quality > b.first.quality;
        return a.first.id > b.first.id;
    });
    for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = std::move(keyed[i].second);
}

bool EquipListScreen::hasDuplicate(const EquipmentFightInfo& equip) const {
    if (!userData || !equip.sEquipmentInfoToClient) return false;
    // Pieces are told apart by their network record, so a second wrapper around the same record
    // does not count as a duplicate. A copy at position 17 is passed over, one at 18 is enough.
    const auto self = equip.sEquipmentInfoToClient;
    for (const auto& other : userData->getEquipFromId(equip.ID()))
        if (other && other->sEquipmentInfoToClient != self && other->sEquipmentInfoToClient->dwPos >= 18) return true;
    return false;
}

// The tap handlers hold the piece itself and not its index, so they still name the drawn piece
// after equips_ has changed.
rt::DisplayObjectPtr EquipListScreen::drawEquip(std::size_t index, const std::string& symbol) {
    if (index >= equips_.size() || !equips_[index] || !equips_[index]->hasRow()) return nullptr;
    EquipPtr equip = equips_[index];
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr) return nullptr;
    PickerRows::drawEquip(*spr, equip, "equipname", true, userData);
    if (auto* jl = spr->getButton<FendraButton>("Btn_jl")) {
        jl->isShowFG(hasDuplicate(*equip));
        equipLinks_ += jl->onTriggered().add([this, equip] { equipSignal->dispatch(equip, "Btn_jl"); });
    }
    if (auto* qh = spr->getButton<FendraButton>("Btn_qh"))
        equipLinks_ += qh->onTriggered().add([this, equip] { equipSignal->dispatch(equip, "Btn_qh"); });
    return spr;
}

rt::DisplayObjectPtr EquipListScreen::drawChip(std::size_t index, const std::string& symbol) {
    if (index >= chips_.size() || !chips_[index]) return nullptr;
    const SBebrisInfoToClient& chip = *chips_[index];
    const Item* item = itemOf(userData, chip.dwBebrisID);
    const Equipment* piece = pieceOf(userData, item);
    auto spr = layoutSprite(kLayout, symbol);
    // A stack whose item is not in the table keeps its row as laid out, with no name, icon or
    // button handler.
    if (!spr || !item) return spr;
    IntegrateManager::GetClassQualItemName(item->Name(), 0, kFragmentQuality, spr->getTextField("equipname"));
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon")) {
        icon->addChild(IntegrateManager::getIcon(item, 0, 0, chip.dwNum));
        if (piece && userData) ShowTipManager::setEquip(*icon, EquipmentFightInfo::creatFromEquip(*piece, userData->tables()));
    }
    // Without an equipment row the need is 0, so a stack of 5 reads "5/0", and composable keeps
    // the button disabled.
    const std::int32_t need = piece ? piece->PiecesNumber() : 0;
    if (auto* t = spr->getTextField("Label_count")) t->setText(std::to_string(chip.dwNum) + "/" + std::to_string(need));
    if (auto* t = spr->getTextField("Label_WNcount")) t->setText("");
    if (auto* hc = spr->getButton<FendraButton>("Btn_hc")) {
        hc->setEnabled(composable(chip));
        const std::int32_t id = piece ? piece->ID() : 0;
        // Fixed when the row is drawn, so the row must be drawn again once the count changes. A
        // need of 50 with 30 held gives 20; with 60 held it gives -10, meaning the stack is enough
        // by itself.
        const std::int32_t shortfall = need - chip.dwNum;
        chipLinks_ += hc->onTriggered().add([this, id, shortfall] { chipHCSignal->dispatch(id, shortfall); });
    }
    return spr;
}

}  // namespace game
