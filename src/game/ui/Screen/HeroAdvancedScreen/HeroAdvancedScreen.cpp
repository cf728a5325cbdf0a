/*
 * Lets the player page through heroes and shows what advancing the one in view costs and brings.
 * setAdvancedHero() stores the list and pageTo() selects a hero, after which update() rebuilds the
 * duplicates, the target and all texts from the hero's record. updateList() is separate because it
 * redraws the cards of the pages, which update() leaves alone. The state shared between calls is
 * targetPos, the flag lowest_ that overrides it once, and classAtPress, by which update() notices
 * that an advance has happened. Requests are left to the handlers of the two signals.
 */
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"

#include <algorithm>
#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

namespace {
// The label, button state and hint for classes that have no ordinary advance. Where a rule exists,
// its `enabled` replaces the result of the duplicate and coin check.
struct ClassRule {
    const char* label;
    bool enabled;  // false: off whatever the duplicates and coins
    const char* other;
};

// The action by class and quality; null: an ordinary advance.
const ClassRule* ruleOf(std::int32_t cls, std::int32_t quality) {
    static const ClassRule sanctify{"封 圣", true, "进阶已满，可以进行封圣，获得圣级技能。"};
    static const ClassRule deify{"封 神", true, "进阶已满，可以进行封神，获得神级技能。"};
    static const ClassRule breakthrough{"突 破", true, "进阶已满，可以进行突破。"};
    static const ClassRule full{"满 阶", false, "进阶已满。"};
    // Class 19 needs quality 5 to go on and is otherwise full. Class 9 splits three ways: quality
    // 5 gives deify, 3 or 4 gives breakthrough, and 2, for example, gives full. Class 20 is full
    // at any quality.
    if (cls == 19) return quality == 5 ? &sanctify : &full;
    if (cls == 9) return quality == 5 ? &deify : quality == 3 || quality == 4 ? &breakthrough : &full;
    if (cls == 20) return &full;
    return nullptr;
}
}  // namespace

HeroAdvancedScreen::HeroAdvancedScreen() : BaseScreen(NAME, kGroup) {
    advancedSiganl = creatSignal<std::int32_t, std::int32_t>();
    changeSiganl = creatSignal<>();
    ifOncePreviousScreen = true;
}

HeroAdvancedScreen::~HeroAdvancedScreen() = default;

void HeroAdvancedScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_HeroAdvancedScreen");
    controls_.find(*this, "advancedHero");
    list_ = find<FendraList>("herolist");
    if (controls_.mcI) listeners() += controls_.mcI->onComplete().add([this] { movieEnd(); });
    name_ = find<rt::TextField>("heroname");
    money_ = find<rt::TextField>("label_money");
    lv_ = find<rt::TextField>("label_lv");
    atk_ = find<rt::TextField>("label_ATK");
    hp_ = find<rt::TextField>("label_up");
    other_ = find<rt::TextField>("label_other");
    marks_.find(*this);
    pjUp_ = find("pj_up");
    atkUp_ = find("Atk_up");
    hpUp_ = find("hp_up");
    for (auto* mark : {pjUp_, atkUp_, hpUp_})
        if (mark) mark->setVisible(false);
    marks_.show(0, 0);
    if (list_) {
        list_->drawRowsWith(
            [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
                // The cast matches int exactly, the type updateList() puts into the collection.
                // Changing one without the other would leave every page empty.
                const int* i = std::any_cast<int>(&data);
                return i ? page(*i, symbol) : nullptr;
            },
            FendraList::RowTap::Row);
        list_->setSnapToPages(true);
        listeners() += list_->onScroll().add([this] {
            if (!list_ || heroes.empty()) return;
            // Clamped because the page index may lie outside the list while it is being dragged
            // past an end.
            const int i = std::clamp(list_->horizontalPageIndex(), 0, int(heroes.size()) - 1);
            // Scrolling reports many times for the same page. Since pageTo() discards the player's
            // chosen duplicate, it may run only when the page really changes.
            if (i != selectedIndex) pageTo(i);
        });
    }
    onTap(controls_.action, [this] {
        if (!hero) return;
        // Noted before the signal goes out, so that a later update() can compare it with the class
        // then reached.
        classAtPress = hero->sHeroInfoToClient->dwClass;
        advancedSiganl->dispatch(hero->sHeroInfoToClient->dwPos, targetPos);
    });
    onTap(controls_.duplicate, [this] { changeSiganl->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

rt::DisplayObjectPtr HeroAdvancedScreen::page(int index, const std::string& symbol) const {
    // An index outside the list or an empty slot gives no page.
    if (index < 0 || index >= int(heroes.size()) || !heroes[std::size_t(index)]) return nullptr;
    const HeroFightInfo& h = *heroes[std::size_t(index)];
    auto spr = layoutSprite(kLayout, symbol);
    // The page takes no touches of its own; it only displays the card.
    spr->setTouchable(false);
    if (auto* card = spr->getSprite("card"); card && h.hero()) {
        auto c = IntegrateManager::getHeroCard(*h.hero(), h.sHeroInfoToClient->dwLevel, h.sHeroInfoToClient->dwClass);
        c->setScale(kCardScale);
        card->addChild(c);
    }
    return spr;
}

void HeroAdvancedScreen::setAdvancedHero(std::vector<HeroPtr> list, int index) {
    heroes = std::move(list);
    // With -1 the updateList() below doesn't scroll to the page selected in the old list.
    selectedIndex = -1;
    updateList();
    if (heroes.empty()) return;
    // An index out of range picks the nearest hero: 7 in a list of five becomes 4.
    index = std::clamp(index, 0, int(heroes.size()) - 1);
    if (list_) list_->scrollToPageIndex(index, 0, 0);
    // Called directly instead of relying on the scroll handler, which may not fire when the list
    // already stands on that page, or when there is no list yet.
    pageTo(index);
}

void HeroAdvancedScreen::pageTo(int index) {
    if (index < 0 || index >= int(heroes.size())) return;
    selectedIndex = index;
    hero = heroes[std::size_t(index)];
    if (auto* icon = controls_.duplicateIcon) {
        // The icon of the previous hero is removed first, also when the new one has no table row.
        icon->removeChildren();
        if (hero && hero->hero()) icon->addChild(IntegrateManager::getEasyIcon(hero->hero()));
    }
    // A duplicate chosen for the previous hero means nothing for this one, so update() is told to
    // choose afresh.
    lowest_ = true;
    update();
}

void HeroAdvancedScreen::updateList() {
    if (!list_) return;
    auto data = std::make_shared<rt::ListCollection>();
    for (int i = 0; i < int(heroes.size()); ++i) data->addItem(i);
    list_->setDataProvider(data);
    // The new collection may reset the position, so the selected page is brought back into view
    // without animation.
    if (selectedIndex >= 0) list_->scrollToPageIndex(selectedIndex, 0, 0);
}

void HeroAdvancedScreen::update() {
    if (!hero || !isInitialized()) return;
    const auto& rec = *hero->sHeroInfoToClient;
    const Hero* row = hero->hero();
    const std::int32_t quality = row ? row->Qual() : 0;
    heroFromIdVectory.clear();
    // Copies below kLineupSlots stand in the line-up and are left out. The hero itself is
    // recognised by the address of its record, so it can't be offered as its own duplicate.
    if (userData)
        for (auto& h : userData->getHeroFromId(rec.dwHeroID))
            if (h->sHeroInfoToClient->dwPos >= UserData::kLineupSlots && h->sHeroInfoToClient.get() != &rec)
                heroFromIdVectory.push_back(h);
    // Puts the lowest class in front, and copies of equal class keep the order in which the user
    // data gave them.
    std::stable_sort(heroFromIdVectory.begin(), heroFromIdVectory.end(),
                     [](const HeroPtr& a, const HeroPtr& b) { return a->sHeroInfoToClient->dwClass < b->sHeroInfoToClient->dwClass; });
    const bool haveDuplicate = !heroFromIdVectory.empty();
    const bool chosenStill = std::any_of(heroFromIdVectory.begin(), heroFromIdVectory.end(),
                                         [this](const HeroPtr& h) { return h->sHeroInfoToClient->dwPos == targetPos; });
    // Say the duplicates are at position 30 with class 0 and position 34 with class 2, and the
    // player chose 34. A plain update keeps 34; if lowest_ is set, or 34 is gone, the target
    // becomes 30.
    if (haveDuplicate && (lowest_ || !chosenStill)) targetPos = heroFromIdVectory.front()->sHeroInfoToClient->dwPos;
    // The flag counts for one refresh only; left set, it would overwrite the player's choice at
    // the next one.
    lowest_ = false;
    const std::int32_t cost = hero->getAdvancedHeroMoney();
    bool enabled = controls_.showMeans(haveDuplicate, cost, userData);

    const std::int32_t atk = hero->ATK(), hp = hero->HP();
    const std::int32_t atkNext = hero->GetATK(0, 1, true), hpNext = hero->GetHP(0, 1, true);
    if (name_) IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->HeroName()) : std::nullopt,
                                                      rec.dwClass, quality, name_);
    marks_.show(rec.dwClass, quality);
    if (money_) money_->setText(std::to_string(cost));
    if (lv_) lv_->setText(std::to_string(rec.dwLevel) + "->" + std::to_string(rec.dwLevel));
    if (atk_) atk_->setText(std::to_string(atk) + "->" + std::to_string(atkNext));
    if (hp_) hp_->setText(std::to_string(hp) + "->" + std::to_string(hpNext));
    // Pressed at class 4, the hero shows no mark while it is still at 4 and gets it at the first
    // update that finds 5. classAtPress is then reset to -1, so the update after that hides the
    // mark again.
    const bool raised = classAtPress != -1 && classAtPress < rec.dwClass;
    if (pjUp_) pjUp_->setVisible(raised);
    if (raised) classAtPress = -1;
    if (atkUp_) atkUp_->setVisible(atkNext > atk);
    if (hpUp_) hpUp_->setVisible(hpNext > hp);
    const ClassRule* rule = ruleOf(rec.dwClass, quality);
    // Class 9 with quality 5 thus stays enabled without a duplicate or coins, because that step is
    // paid on another screen.
    if (rule) enabled = rule->enabled;
    controls_.showAction(rule ? rule->label : "进 阶", enabled);
    if (other_) other_->setText(rule ? rule->other : "");
}

void HeroAdvancedScreen::moviePlay() {
    if (list_) list_->setEnabled(false);
    if (controls_.duplicate) controls_.duplicate->setVisible(false);
    if (controls_.playMovie()) playing_ = true;
}

void HeroAdvancedScreen::movieEnd() {
    // A completion of the clip that moviePlay() didn't start is ignored.
    if (!playing_) return;
    playing_ = false;
    {
        if (list_) list_->setEnabled(true);
        if (controls_.duplicate) controls_.duplicate->setVisible(true);
        controls_.endMovie();
        // The cards are redrawn only now, so the page keeps the card from before the advance until
        // the movie is over.
        updateList();
    }
}

}  // namespace game
