/*
 * Lets the player tick several rows, keeping the choice as positions in array_, a vector shared
 * with the caller and changed in place. show() sets the limit for the mode and copies the vector;
 * check() and pressAll() edit it, and finish() puts the copy back on cancel before it reports
 * through selectSignal. The collection setters may run before or after initialize(), so the title
 * and the all-button are applied in both places. drawing_ is raised while code sets a check box,
 * and check() ignores changes during that time.
 */
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"

#include <algorithm>
#include <any>
#include <utility>

#include "game/components/FendraButton.h"
#include "game/components/FendraCheck.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/utils/StringUtils.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
const PickerRow* rowOf(const std::any& data) { return std::any_cast<PickerRow>(&data); }

// What a mode fixes: how many rows may be chosen, and the caption of the all-button.
struct ModeRule {
    std::int32_t limit;
    const char* allLabel;  // null: no all-button
};
ModeRule ruleOf(ChoosesScreen::Mode m) {
    switch (m) {
        case ChoosesScreen::Mode::EquipSmelt: return {6, "2星以下"};
        case ChoosesScreen::Mode::HeroDecompose: return {100, "全选3星"};
        case ChoosesScreen::Mode::HeroFeed: return {8, nullptr};
        case ChoosesScreen::Mode::TreasureFeed: return {4, nullptr};
    }
    // Reached only by a value outside the enum; a limit of 0 lets nothing be ticked.
    return {0, nullptr};
}
}  // namespace

ChoosesScreen::ChoosesScreen() : BaseScreen(NAME, kAssetGroup), data_(std::make_shared<rt::ListCollection>()) {
    ifOncePreviousScreen = true;
    // Made directly rather than through creatSignal, because finish() still dispatches it after
    // the close. finish() and dispose() remove its listeners themselves.
    selectSignal = std::make_shared<rt::Signal<>>();
    finishSignal = creatSignal<bool>();
}

void ChoosesScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_ChoosesScreen", LAYOUT_ALLTOP);
    list_ = find<FendraList>("list");
    all_ = find<FendraButton>("Btn_all");
    // The two buttons only announce the outcome; the choice is not reported or undone until
    // finish() runs.
    onTap(find<FendraButton>("Btn_queding"), [this] { finishSignal->dispatch(true); });
    onTap(find<FendraButton>("Btn_fanhui"), [this] { finishSignal->dispatch(false); });
    onTap(all_, [this] { pressAll(); });
    if (list_) {
        list_->drawRowsWith([this](const std::any& data, const std::string&, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
            const auto* row = rowOf(data);
            if (!row) return nullptr;
            // The drawer is not told the row's index, which check() needs, so it is looked up by
            // position. Two rows with one position would both get the index of the first.
            for (int i = 0; i < data_->length(); ++i)
                if (const auto* r = rowOf(data_->getItemAt(i)); r && r->pos() == row->pos()) return drawRow(*row, i, taps);
            return nullptr;
        });
        list_->setDataProvider(data_);
    }
    const ModeRule rule = ruleOf(mode_);
    if (all_) {
        all_->setVisible(rule.allLabel != nullptr);
        if (rule.allLabel) all_->setLabel(rule.allLabel);
    }
    setTitle(title_);
    // A jump asked for before the list existed is made up for here.
    if (list_ && jumpTo_ >= 0) list_->scrollToDisplayIndex(jumpTo_, 0);
}

void ChoosesScreen::show(std::vector<PickerRow> rows, Mode mode, Positions array, const std::string& title) {
    mode_ = mode;
    selectCount = ruleOf(mode).limit;
    // Without a vector from the caller the picker works on an empty one of its own.
    array_ = array ? std::move(array) : std::make_shared<std::vector<std::int32_t>>();
    // Taken before the player can tick anything, so a cancel returns to the choice the caller came
    // with.
    copy_ = *array_;
    std::vector<std::any> items;
    for (auto& r : rows) items.emplace_back(std::move(r));
    data_->setItems(std::move(items));
    title_ = title;
    if (isInitialized()) {
        if (list_) list_->resetItemRendererFactory();
        if (all_) {
            all_->setVisible(ruleOf(mode).allLabel != nullptr);
            if (ruleOf(mode).allLabel) all_->setLabel(ruleOf(mode).allLabel);
        }
        setTitle(title_);
    }
}

void ChoosesScreen::setEquipFenjieCollection(const EquipList& list, Positions array, std::int32_t index) {
    std::vector<PickerRow> rows;
    jumpTo_ = -1;
    for (const auto& e : list) {
        // The row count before the push is the index this row will get: a match on the third piece
        // gives 2. An index of -1 asks for no jump.
        if (index != -1 && e && e->sEquipmentInfoToClient && e->sEquipmentInfoToClient->dwPos == index)
            jumpTo_ = std::int32_t(rows.size());
        rows.push_back(PickerRow{nullptr, e, nullptr});
    }
    // Read now, because the move in the next call leaves array empty.
    const bool counted = array && !array->empty();
    show(std::move(rows), Mode::EquipSmelt, std::move(array), "");
    // Comes after show(), which sets both the vector and the limit the counted title needs. With
    // two pieces chosen beforehand it ends in 2/6.
    setTitle(counted ? countedTitle() : std::string("请选择装备"));
    if (list_ && jumpTo_ >= 0) list_->scrollToDisplayIndex(jumpTo_, 0);
}

void ChoosesScreen::setHeroFenjieCollection(const HeroList& list, Positions array) {
    std::vector<PickerRow> rows;
    for (const auto& h : list) rows.push_back(PickerRow{h, nullptr, nullptr});
    show(std::move(rows), Mode::HeroDecompose, std::move(array), "请选择英雄");
}

void ChoosesScreen::setHeroCollection(const HeroList& list, Positions array) {
    std::vector<PickerRow> rows;
    for (const auto& h : list) rows.push_back(PickerRow{h, nullptr, nullptr});
    show(std::move(rows), Mode::HeroFeed, std::move(array), "请选择英雄");
}

void ChoosesScreen::setTreasureCollection(const TreasureList& list, Positions array) {
    std::vector<PickerRow> rows;
    for (const auto& t : list) rows.push_back(PickerRow{nullptr, nullptr, t});
    show(std::move(rows), Mode::TreasureFeed, std::move(array), "请选择宝物");
}

// Both hero modes share the last pattern. Three treasures chosen for feeding give "请选择宝物3/4".
std::string ChoosesScreen::countedTitle() const {
    const char* pattern = mode_ == Mode::EquipSmelt     ? "请选择装备{0}/{1}"
                          : mode_ == Mode::TreasureFeed ? "请选择宝物{0}/{1}"
                                                        : "请选择英雄{0}/{1}";
    return StringUtils::Format(pattern, array_ ? std::int32_t(array_->size()) : 0, selectCount);
}

void ChoosesScreen::setTitle(const std::string& text) {
    title_ = text;
    if (auto* t = layout() ? layout()->optionalChild<rt::TextField>("titile") : nullptr) t->setText(text);
}

std::string ChoosesScreen::title() const { return title_; }

bool ChoosesScreen::chosen(std::int32_t pos) const {
    return array_ && std::find(array_->begin(), array_->end(), pos) != array_->end();
}

rt::DisplayObjectPtr ChoosesScreen::drawRow(const PickerRow& row, int index, rt::ConnectionBag& taps) {
    const bool heroRow = row.hero != nullptr;
    auto spr = layoutSprite(kLayout, heroRow ? "spr_listsHeroIcon" : "spr_listsTreasureIcon");
    if (heroRow)
        PickerRows::drawHero(*spr, row.hero, true, true);
    else if (row.equip)
        PickerRows::drawEquip(*spr, row.equip, "treasurename", false, nullptr);
    else
        PickerRows::drawTreasure(*spr, row.treasure, "treasurename", nullptr);
    const bool on = chosen(row.pos());
    if (auto* select = spr->getImage("select")) select->setVisible(on);
    if (auto* box = spr->getCheck<FendraCheck>("Btn_xz")) {
        // The box takes its state from array_, so a row drawn again, for example after scrolling
        // back, shows the choice made earlier.
        drawing_ = true;
        box->setSelected(on);
        drawing_ = false;
        taps.add(box->onChange().add([this, box, index] { check(index, box->isSelected()); }));
    }
    return spr;
}

void ChoosesScreen::check(int index, bool ticked) {
    // Changes made by code while a box is being set must not count as the player's ticks.
    if (drawing_ || !array_) return;
    const auto* r = index >= 0 && index < data_->length() ? rowOf(data_->getItemAt(index)) : nullptr;
    if (!r) return;
    const std::int32_t at = r->pos();
    // Null when the row is out of view; the choice is still updated then, and just the mark is
    // skipped.
    KiroSprite* view = rowView(index);
    auto* select = view ? view->optionalChild<rt::Image>("select") : nullptr;
    if (ticked) {
        // Keeps a position from entering the vector twice, which would also count it twice against
        // the limit.
        if (chosen(at)) return;
        // With a limit of 6 the sixth tick passes, as 5 is below 6. The seventh is refused, and
        // the box is cleared again under drawing_ so that this does not come back as an untick.
        if (std::int32_t(array_->size()) < selectCount) {
            array_->push_back(at);
            if (select) select->setVisible(true);
            setTitle(countedTitle());
        } else {
            if (select) select->setVisible(false);
            if (auto* box = view ? view->optionalChild<FendraCheck>("Btn_xz") : nullptr) {
                drawing_ = true;
                box->setSelected(false);
                drawing_ = false;
            }
        }
        return;
    }
    if (auto it = std::find(array_->begin(), array_->end(), at); it != array_->end()) array_->erase(it);
    setTitle(countedTitle());
    if (select) select->setVisible(false);
}

void ChoosesScreen::pressAll() {
    if (!array_) return;
    const std::int32_t want = mode_ == Mode::EquipSmelt ? 2 : 3;
    // Adds in list order to what is already chosen and stops at the limit: with 4 of 6 chosen,
    // only the first two matching rows are added.
    for (int i = 0; i < data_->length() && std::int32_t(array_->size()) < selectCount; ++i) {
        const auto* r = rowOf(data_->getItemAt(i));
        if (!r || chosen(r->pos())) continue;
        const std::int32_t q = r->quality();
        // Smelting takes qualities 1 and 2, decomposing heroes exactly 3; the feeding modes match
        // nothing.
        const bool match = mode_ == Mode::EquipSmelt ? (q == 1 || q == 2) : mode_ == Mode::HeroDecompose && q == want;
        if (!match) continue;
        array_->push_back(r->pos());
        // Has the row drawn again, and drawRow() then finds its position in the vector and ticks
        // the box.
        data_->updateItemAt(i);
    }
    setTitle(countedTitle());
}

void ChoosesScreen::finish(bool confirmed, const std::function<void()>& close) {
    auto keep = self();  // the close disposes the picker; this call ends first
    // An own reference, so the signal can be dispatched and cleared after the close.
    auto handler = selectSignal;
    // Tells dispose(), which the close may reach, to leave the listeners alone until they have
    // been called.
    finishing_ = true;
    if (confirmed) {
        // On confirming, the picker closes first, so the listeners run with it already gone.
        if (close) close();
        handler->dispatch();
    } else {
        // The contents are put back into the same vector, since the caller holds that one, and
        // before the dispatch, so the listeners see the old choice.
        if (array_) *array_ = copy_;
        handler->dispatch();
        if (close) close();
    }
    finishing_ = false;
    // Both outcomes end with no listeners, so the caller has to add its own for the next opening.
    handler->removeAll();
}

void ChoosesScreen::dispose() {
    // Leaving by a way other than finish() drops the listeners without calling them.
    if (!finishing_ && selectSignal) selectSignal->removeAll();
    BaseScreen::dispose();
}

std::vector<std::int32_t> ChoosesScreen::positions() const { return PickerRows::positions(*data_); }

KiroSprite* ChoosesScreen::rowView(int index) const { return PickerRows::rowAt(list_, index); }

}  // namespace game
