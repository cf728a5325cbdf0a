/*
 * Lists treasures with their fragment progress and offers one of two actions on each. Rows enter
 * through setDuobaoCollection; redraw counts the fragments the player holds and gives the list
 * plain positions, from which rowSprite looks up both the row and its count. update adds the tries
 * and the countdown to that redraw and is the call to make when player data changes. Taps leave as
 * signals carrying the treasure id, so this class sends no requests itself.
 */
#include "game/ui/Screen/PlunderedScreen/PlunderedScreen.h"

#include <any>
#include <algorithm>
#include <string>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// The base attributes' names and values ("<br>"-separated columns) as one line, each name
// followed by its value.
std::string natureLine(const std::string& names, const std::string& values) {
    // Names "A<br>B" with values "1<br>2" give "A1  B2": n and v walk the two strings column by
    // column, and each step skips the break's four characters.
    constexpr std::string_view kBreak = "<br>";
    std::string out;
    std::size_t n = 0, v = 0;
    // The test includes the end position, so the last column, which no break follows, is handled
    // before n moves past the size and ends the loop.
    while (n <= names.size()) {
        const std::size_t ne = std::min(names.find(kBreak, n), names.size());
        // When the values run out first, v stays beyond their end and the remaining names are
        // written without a value.
        const std::size_t ve = v <= values.size() ? std::min(values.find(kBreak, v), values.size()) : values.size();
        if (!out.empty()) out += "  ";
        out += names.substr(n, ne - n);
        if (v <= values.size()) out += values.substr(v, ve - v);
        n = ne + kBreak.size();
        v = ve + kBreak.size();
    }
    return out;
}
}  // namespace

PlunderedScreen::PlunderedScreen() : BaseScreen(NAME, kAssetGroup) {
    hechengSignal = creatSignal<std::int32_t>();
    duobaoSignal = creatSignal<std::int32_t>();
}

// 2013 passes and 1203 does not; a negative id fails too, as its text begins with a minus sign.
bool PlunderedScreen::plunderable(std::int32_t treasureID) { return std::to_string(treasureID).front() == '2'; }
std::int32_t PlunderedScreen::needed(const Treasure& row) { return CsvValue::toInt32(row.PiecesNumber()); }
std::int32_t PlunderedScreen::fragmentID(const Treasure& row) { return CsvValue::toInt32(row.PiecesType()); }

void PlunderedScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_PlunderedScreen", LAYOUT_ALLTOP);
    if (auto* pages = find<FendraScreenNavigator>("screen")) pages->showScreen(kPage);
    list_ = find<FendraList>(std::string("screen/") + kPage + "/List_duobao");
    count_ = find<rt::TextField>("label_count");
    time_ = find<rt::TextField>("label_time");
    if (time_) countdown_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(time_->self()));
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // Each item holds a std::size_t position, as redraw stores it. The pointer form of
            // any_cast gives null for another type instead of throwing, and the row is then not
            // drawn.
            const auto* index = std::any_cast<std::size_t>(&data);
            return index && !symbol.empty() ? rowSprite(*index, symbol) : nullptr;
        });
}

void PlunderedScreen::setDuobaoCollection(std::vector<std::shared_ptr<TreasureFightInfo>> rows) {
    rows_ = std::move(rows);
    // Set even for an empty collection: hasRows tells that rows were handed over, not that there
    // are some, and the mediator relies on it to choose them once.
    chosen_ = true;
    redraw();
}

void PlunderedScreen::update() {
    if (!layout()) return;
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    // Without an avatar record the tries count as 0, which differs from kTries, so the time label
    // is shown.
    const std::int32_t tries = a ? a->dwGrabSurplus : 0;
    if (count_) count_->setText(std::to_string(tries));
    if (time_) time_->setVisible(tries != kTries);
    if (countdown_ && tries != kTries) countdown_->setZhengdian();
    redraw();
}

// The counts are taken before the list gets its new collection, because rowSprite reads them when
// the rows are drawn. counts_ keeps one entry per row, with 0 where the store or the treasure is
// missing, so both vectors share the same index.
void PlunderedScreen::redraw() {
    counts_.clear();
    for (const auto& t : rows_)
        counts_.push_back(userData && t->treasure ? userData->getBebrisCount(fragmentID(*t->treasure)) : 0);
    if (!list_) return;
    std::vector<std::any> items;
    for (std::size_t i = 0; i < rows_.size(); ++i) items.emplace_back(i);
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
}

std::shared_ptr<KiroSprite> PlunderedScreen::rowSprite(std::size_t index, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    if (index >= rows_.size() || !rows_[index]->treasure) return spr;
    const auto& view = *rows_[index];
    const Treasure& row = *view.treasure;
    const std::int32_t id = row.ID();
    if (auto* t = spr->getTextField("label_name"))
        IntegrateManager::GetClassQualItemName(row.TreasureName(), 0, view.item ? view.item->Qual() : 0, t);
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon"); icon && view.item)
        if (auto pic = IntegrateManager::getIcon(view.item)) icon->addChild(pic);
    if (auto* t = spr->getTextField("label_ms")) t->setText(natureLine(view.getNature(), view.getNatureValue()));
    const std::int32_t have = index < counts_.size() ? counts_[index] : 0;
    if (auto* t = spr->getTextField("label_wcd"))
        t->setText("完成度：" + std::to_string(have) + "/" + std::to_string(needed(row)));
    // Exactly one of the two buttons is visible. With 5 needed, 3 held shows "3/5" and "btn_db"; 5
    // held shows "5/5" and "btn_hecheng". Surplus fragments are not capped in the text, so 7 held
    // shows "7/5".
    const bool complete = have >= needed(row);
    if (auto* b = spr->getButton<FendraButton>("btn_hecheng")) {
        b->setVisible(complete);
        // The id is copied into the handler, so a tap does not depend on the position or on rows_
        // still holding this treasure.
        life().hold(b->onTriggered().add([this, id] { hechengSignal->dispatch(id); }));
    }
    if (auto* b = spr->getButton<FendraButton>("btn_db")) {
        b->setVisible(!complete);
        life().hold(b->onTriggered().add([this, id] { duobaoSignal->dispatch(id); }));
    }
    return spr;
}

}  // namespace game
