/*
 * Shows the owned heroes and the hero fragments as two lists under one tab bar. Filling reads both
 * from the store, sorts the fragments and resets to the hero tab. The list collections only carry
 * row counts: a row is drawn by index from heroes_ or chips_ when it is needed, so those vectors
 * must be replaced before the collections are refilled. Row buttons report through two signals,
 * and their connections are dropped whenever their list is refilled.
 */
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/components/ShowSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/other/FragmentCompose.h"
#include "game/ui/other/IndexedRows.h"
#include "game/utils/StringUtils.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// Indexed by tab_: 0 is the hero list, 1 the fragment list.
constexpr const char* kScreens[2] = {"spr_HeroList", "spr_HeroChip"};
}  // namespace

// The collections are created here, not with the layout, so lists can be set before the screen has
// been initialized.
HerosListScreen::HerosListScreen()
    : BaseScreen(NAME, kGroup),
      heroData_(std::make_shared<rt::ListCollection>()),
      chipData_(std::make_shared<rt::ListCollection>()) {
    heroSignal = creatSignal<HeroPtr, std::string>();
    chipHCSignal = creatSignal<std::int32_t, std::int32_t>();
    ifOncePreviousScreen = true;
}

HerosListScreen::~HerosListScreen() = default;

// Gives null until the layout has been built.
FendraList* HerosListScreen::heroList() const { return layout() ? find<FendraList>("screen/spr_HeroList/List_hero") : nullptr; }
FendraList* HerosListScreen::chipList() const {
    return layout() ? find<FendraList>("screen/spr_HeroChip/List_heroChip") : nullptr;
}

void HerosListScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_HeroListScreen", LAYOUT_ALLTOP);
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    if (auto* tab = find<FendraTab>("tab")) {
        // A negative index means no tab is selected, and the current one then stays.
        listeners() += tab->toggleGroup.onChange().add([this, tab] {
            if (tab->toggleGroup.selectedIndex() >= 0) selectTab(tab->toggleGroup.selectedIndex());
        });
        if (auto* chip = find<FendraButton>("tab/Btn_heroChip"))
            IntegrateManager::buttonShowCount(*chip, [](ShowSprite&) {}, ShowSprite::BEBRIS);
    }
    // This button belongs to no row, so it sends a null hero; receivers must tell the buttons
    // apart by name before using the hero.
    onTap(find<FendraButton>("screen/spr_HeroList/Btn_fj"), [this] { heroSignal->dispatch(nullptr, "Btn_fj"); });
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    for (int i = 0; i < 3; ++i)
        if (auto* loader = find<FendraImageLoader>("screen/spr_HeroChip/image_wn" + std::to_string(i)))
            if (const Item* item = csv ? csv->getAppointData<Item, "ItemID">(kUniversal[i]) : nullptr)
                loader->addChild(IntegrateManager::getIcon(item));
    // The draw callbacks read the vectors at call time, so one binding serves for all later
    // refills.
    IndexedRows::bind(heroList(), heroData_, [this](std::size_t i, const std::string& symbol) { return drawHero(i, symbol); });
    IndexedRows::bind(chipList(), chipData_, [this](std::size_t i, const std::string& symbol) { return drawChip(i, symbol); });
}

// The new heroes are stored and the old rows' button connections dropped before the refill, since
// the refill can cause rows to be drawn from heroes_.
void HerosListScreen::setHeroCollection(std::vector<HeroPtr> list) {
    heroes_ = std::move(list);
    heroLinks_.clear();
    IndexedRows::fill(*heroData_, heroes_.size());
    showCount();
}

// Sorting happens only here; setHeroChipCollection keeps the order it is given.
void HerosListScreen::fill() {
    if (!userData) return;
    setHeroCollection(userData->getAllHero());
    auto chips = userData->getBebrisInfo("40");
    sortChips(chips);
    setHeroChipCollection(std::move(chips));
    updata();
}

void HerosListScreen::setHeroChipCollection(std::vector<ChipPtr> list) {
    chips_ = std::move(list);
    updata();
}

// Prunes the fragments already held and does not fetch new ones, so a stack the store has gained
// since appears only after fill.
void HerosListScreen::updata() {
    selectTab(0);
    if (auto* tab = find<FendraTab>("tab")) tab->toggleGroup.setSelectedIndex(0);
    for (int i = 0; i < 3; ++i)
        if (auto* t = find<rt::TextField>("screen/spr_HeroChip/label_wn" + std::to_string(i)))
            t->setText(std::to_string(userData ? userData->getWNBebrisCount(kUniversal[i]) : 0));
    // A stack the store no longer holds, or holds empty, leaves the tab.
    std::erase_if(chips_, [this](const ChipPtr& chip) {
        if (!chip || chip->dwNum <= 0 || !userData) return true;
        // Stacks are compared by pointer, not by id: a record the store has replaced with a new
        // object counts as gone.
        const auto& held = userData->listBebrisInfoToClient;
        return std::find(held.begin(), held.end(), chip) == held.end();
    });
    chipLinks_.clear();
    IndexedRows::fill(*chipData_, chips_.size());
    showCount();
}

// Any index other than 1 falls back to the hero tab. The navigator is only told when the screen
// really changes, so repeated calls don't show it again.
void HerosListScreen::selectTab(int index) {
    tab_ = index == 1 ? 1 : 0;
    if (auto* nav = find<FendraScreenNavigator>("screen"))
        if (nav->activeScreenID() != kScreens[tab_]) nav->showScreen(kScreens[tab_]);
    showCount();
}

void HerosListScreen::showCount() {
    auto* label = layout() ? find<rt::TextField>("label_count") : nullptr;
    if (!label) return;
    // The hero count comes from the store, the fragment count from the rows shown. The latter
    // counts stacks, not pieces: three stacks of 20 read as 3/100.
    const std::int32_t n = tab_ == 0 ? (userData ? userData->getHeroNum() : 0) : std::int32_t(chips_.size());
    label->setText(std::to_string(n) + "/" + std::to_string(kBagLimit));
}

namespace {
const Item* itemOf(const UserData* user, std::int32_t id) {
    const CsvManager* csv = user ? user->tables() : nullptr;
    return csv ? csv->getAppointData<Item, "ItemID">(id) : nullptr;
}
// For a hero fragment, the item's TypeValues is the id of the hero it builds. Null comes back when
// the tables, the item or the hero row is missing.
const Hero* heroOfChip(const UserData* user, const Item* item) {
    const CsvManager* csv = user ? user->tables() : nullptr;
    return csv && item ? csv->getAppointData<Hero, "HeroID">(item->TypeValues()) : nullptr;
}
}  // namespace

// Universal fragments are not counted. A need of 30 with 12 held gives 18, with 35 held -5; a
// stack whose hero is unknown gives 0.
std::int32_t HerosListScreen::shortfall(const SBebrisInfoToClient& chip) const {
    const Hero* hero = heroOfChip(userData, itemOf(userData, chip.dwBebrisID));
    return hero ? hero->PiecesNumber() - chip.dwNum : 0;
}

bool HerosListScreen::composable(const SBebrisInfoToClient& chip) const {
    const Item* item = itemOf(userData, chip.dwBebrisID);
    const Hero* hero = heroOfChip(userData, item);
    // This check covers item too, since heroOfChip finds no hero for a null item.
    if (!hero || !userData) return false;
    return FragmentCompose::composable(chip.dwNum, userData->getWNBebrisCountFromItem(*hero, item->Qual()),
                                       hero->PiecesNumber());
}

// The keys are worked out once per stack before sorting, which spares the comparison repeated
// table and store lookups. Null stacks count as not ready with quality 0, so they sink towards the
// end.
void HerosListScreen::sortChips(std::vector<ChipPtr>& chips) const {
    struct Key {
        bool ready;
        std::int32_t quality;
    };
    std::vector<std::pair<Key, ChipPtr>> keyed;
    keyed.reserve(chips.size());
    for (auto& c : chips) {
        const Hero* hero = c ? heroOfChip(userData, itemOf(userData, c->dwBebrisID)) : nullptr;
        keyed.push_back({{c && composable(*c), hero ? hero->Qual() : 0}, c});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Readiness outranks quality: ready 3, not ready 5 and ready 4 come out as ready 4, ready
        // 3, not ready 5.
        if (a.first.ready != b.first.ready) return a.first.ready;
        return a.first.quality > b.first.quality;
    });
    for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = std::move(keyed[i].second);
}

// Builds one hero row, or none when the index or the hero's table row is missing.
rt::DisplayObjectPtr HerosListScreen::drawHero(std::size_t index, const std::string& symbol) {
    if (index >= heroes_.size() || !heroes_[index] || !heroes_[index]->hero()) return nullptr;
    // A shared copy, which the button handlers capture: they keep the hero itself, not its index,
    // which could point elsewhere after a refill.
    HeroPtr hero = heroes_[index];
    const Hero& row = *hero->hero();
    const auto& rec = *hero->sHeroInfoToClient;
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr) return nullptr;
    IntegrateManager::GetClassQualItemName(hero->HeroName(), rec.dwClass, row.Qual(), spr->getTextField("heroname"));
    if (auto* icon = spr->getSprite("icon")) {
        icon->addChild(IntegrateManager::getIcon(&row, rec.dwClass, rec.dwLevel));
        ShowTipManager::setHero(*icon, hero);
    }
    // Positions 0 to 5 are the line-up, so the image marks heroes in use.
    if (auto* sz = spr->getChild<rt::DisplayObject>("sz_img")) sz->setVisible(rec.dwPos >= 0 && rec.dwPos <= 5);
    if (auto* xx = spr->getChild<MaskClip>("xx")) xx->setValue(row.Qual());
    if (auto* t = spr->getTextField("label_ATK")) t->setText(std::to_string(hero->GetValue(1).value_or(0)));
    if (auto* t = spr->getTextField("label_HP")) t->setText(std::to_string(hero->GetValue(2).value_or(0)));
    if (auto* jj = spr->getButton<FendraButton>("Btn_jj")) {
        // Lit when the store has at least two heroes of this id, meaning a duplicate is there for
        // the advance.
        jj->isShowFG(userData && userData->getHeroFromId(rec.dwHeroID).size() > 1);
        heroLinks_ += jj->onTriggered().add([this, hero] { heroSignal->dispatch(hero, "Btn_jj"); });
    }
    if (auto* sj = spr->getButton<FendraButton>("Btn_sj"))
        heroLinks_ += sj->onTriggered().add([this, hero] { heroSignal->dispatch(hero, "Btn_sj"); });
    return spr;
}

// Builds one fragment row. Without an item record the bare sprite is returned, with no texts set
// and no button connected.
rt::DisplayObjectPtr HerosListScreen::drawChip(std::size_t index, const std::string& symbol) {
    if (index >= chips_.size() || !chips_[index]) return nullptr;
    const SBebrisInfoToClient& chip = *chips_[index];
    const Item* item = itemOf(userData, chip.dwBebrisID);
    const Hero* hero = heroOfChip(userData, item);
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr || !item) return spr;
    IntegrateManager::GetClassQualItemName(item->Name(), 0, 8, spr->getTextField("heroname"));
    if (auto* icon = spr->getSprite("icon")) {
        icon->addChild(IntegrateManager::getIcon(item, 0, 0, chip.dwNum));
        // The player may not own this hero, so the tip gets a HeroFightInfo made from the table
        // row instead of a store record.
        if (hero && userData)
            ShowTipManager::setHero(*icon, HeroFightInfo::creatFromHero(*hero, std::nullopt, userData->tables(), userData));
    }
    const std::int32_t need = hero ? hero->PiecesNumber() : 0;
    if (auto* t = spr->getTextField("Label_count")) t->setText(std::to_string(chip.dwNum) + "/" + std::to_string(need));
    const std::int32_t n = need - chip.dwNum;
    // The note appears only for a real shortfall and an item quality above 2. With 12 of 30 at
    // quality 4 it names 18 fragments of 4 stars; otherwise the label is emptied.
    if (auto* t = spr->getTextField("Label_WNcount"))
        t->setText(n > 0 && item->Qual() > 2 ? StringUtils::Format(kNote, n, item->Qual()) : std::string());
    if (auto* hc = spr->getButton<FendraButton>("Btn_hc")) {
        // The button can be enabled while n is still positive, when universal fragments make up
        // the difference. With no hero it is disabled, so the id 0 below is not sent by a tap.
        hc->setEnabled(composable(chip));
        const std::int32_t heroID = hero ? hero->HeroID() : 0;
        // Id and shortfall are captured by value, so the handler does not depend on the stack
        // record; n is negative when there are pieces to spare.
        chipLinks_ += hc->onTriggered().add([this, heroID, n] { chipHCSignal->dispatch(heroID, n); });
    }
    return spr;
}

}  // namespace game
