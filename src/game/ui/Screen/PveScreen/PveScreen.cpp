/*
 * Draws the chapter list and separates two kinds of tap on a row. setData keeps the table rows and
 * gives the list only positions; drawRow resolves a position, gets its appearance from lookOf by
 * comparing the chapter with the player's idle and furthest sections, and fills the sprite. The
 * boss icon's handler and selected share isBoss, through which the first tells the second to
 * ignore one selection change. shownAt goes the opposite way and reads a Look back from a drawn
 * row.
 */
#include "game/ui/Screen/PveScreen/PveScreen.h"

#include <any>
#include <cstdlib>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Pve.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

PveScreen::PveScreen() : BaseScreen(NAME, kAssetGroup) {
    changeSectionID = creatSignal<std::int32_t>();
    attackBoss = creatSignal<std::int32_t, std::int32_t>();
    btnSignal = creatSignal<>();
}

void PveScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_pveScreen");
    list_ = find<FendraList>("List_map");
    count_ = find<rt::TextField>("BossFightCount");
    buy_ = find<FendraButton>("btn_buy");
    onTap(buy_, [this] { btnSignal->dispatch(); });
    if (list_) {
        // The boss icon of a row takes its own taps; the row selects its section.
        list_->drawRowsWith(
            [this](const std::any& data, const std::string& symbol, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
                const auto* index = std::any_cast<std::size_t>(&data);
                return index && !symbol.empty() ? drawRow(*index, symbol, taps) : nullptr;
            },
            FendraList::RowTap::ButtonsAndRow);
        listeners() += list_->onChange().add([this] { selected(); });
    }
    // Rows given before the list existed were only stored, as setData stops early without a list;
    // this second pass fills it.
    setData(std::move(rows_));
}

// Without an avatar record this and furthestSection give 0, so lookOf treats chapters with an id
// above 0 as locked.
std::int32_t PveScreen::idleSection() const {
    return userData && userData->AvatarInfo ? userData->AvatarInfo->dwOfflineSectionID : 0;
}
std::int32_t PveScreen::furthestSection() const {
    return userData && userData->AvatarInfo ? userData->AvatarInfo->dwSectionID : 0;
}

// The vector holds plain pointers and this class does not own the rows, so the table behind them
// must outlive their use here.
void PveScreen::setData(std::vector<const Pve*> rows) {
    rows_ = std::move(rows);
    if (!list_) return;
    std::vector<std::any> items;
    for (std::size_t i = 0; i < rows_.size(); ++i) items.emplace_back(i);
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(items)));
    update();
    setCount();
}

void PveScreen::update() {
    if (!list_ || !list_->dataProvider()) return;
    const std::int32_t furthest = furthestSection();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        list_->dataProvider()->updateItemAt(int(i));
        // With chapters 1 to 6 in order and 5 the furthest, positions 0 to 4 are redrawn, the list
        // scrolls to position 4 and the loop ends. If no row matches, all are redrawn and the list
        // does not scroll.
        if (rows_[i] && rows_[i]->SectionID() == furthest) {
            list_->scrollToDisplayIndex(int(i), 0);
            break;
        }
    }
}

void PveScreen::setCount() {
    if (!isInitialized() || !count_) return;
    count_->setText(std::to_string(userData && userData->AvatarInfo ? userData->AvatarInfo->dwBossSurplus : 0));
}

std::string PveScreen::describes(const Pve& row) {
    // The table writes the line break as the two characters backslash and "n".
    const std::string_view from = row.ChapterDescribes();
    std::string text;
    text.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Both characters are replaced by one real line break, and the extra step of i skips the
        // "n". A backslash at the very end or before another character is copied as it is.
        if (from[i] == '\\' && i + 1 < from.size() && from[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += from[i];
        }
    }
    return text;
}

// "101$103$102" gives 103, whatever the order of the ids. An empty text gives 0, the starting
// value.
std::int32_t PveScreen::bossMapOf(const Pve& row) {
    std::int32_t boss = 0;
    const std::string ids(row.CheckpointsID());
    std::size_t from = 0;
    while (from <= ids.size()) {
        const auto at = ids.find('$', from);
        const std::string one = ids.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // Empty pieces, as left by a trailing or doubled "$", are skipped; strtol gives 0 for a
        // piece that does not begin with a number, which cannot raise the maximum.
        if (!one.empty()) boss = std::max(boss, std::int32_t(std::strtol(one.c_str(), nullptr, 10)));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return boss;
}

// The order of the tests decides: a chapter both idle and furthest gets the idle look. With idle 3
// and furthest 5, chapter 3 shows "State_1", chapter 4 hides its map state, chapter 5 shows
// "State_2", and chapter 6 gets the locked picture, "State_3" and no boss.
PveScreen::Look PveScreen::lookOf(const Pve& row, std::int32_t idle, std::int32_t furthest) {
    const std::int32_t id = row.SectionID();
    const std::string scene(row.Scene());
    if (id == idle) return {scene, "State_1", "State_1", true};
    if (id == furthest) return {scene, "State_2", "State_1", true};
    if (id > furthest) return {kLockedPicture, "State_3", "State_2", false};
    return {scene, "", "State_1", true};
}

std::shared_ptr<rt::DisplayObject> PveScreen::drawRow(std::size_t index, const std::string& symbol, rt::ConnectionBag& taps) {
    if (index >= rows_.size() || !rows_[index]) return nullptr;
    const Pve& pve = *rows_[index];
    const Look look = lookOf(pve, idleSection(), furthestSection());
    auto row = layoutSprite(kLayout, symbol);
    if (auto* t = row->getTextField("mapname")) t->setText(std::string(pve.SectionName()));
    if (auto* t = row->getTextField("maplv")) t->setText(describes(pve));
    if (auto* bg = row->getImageLoader<FendraImageLoader>("mapBg"); bg && localAsset)
        bg->setSource(localAsset->getTexture(look.background));
    if (auto* state = row->getMovie("MapState")) {
        // An empty label means hidden, so the clip is moved to a frame only when there is one to
        // show.
        state->setVisible(!look.mapState.empty());
        if (!look.mapState.empty()) state->gotoAndStop(look.mapState);
    }
    if (auto* back = row->getMovie("bossIconBg")) back->gotoAndStop(look.bossIconBg);
    if (auto* icon = row->getButton("icon")) {
        // A locked chapter has its icon cleared and its button disabled, and no tap handler is
        // connected.
        icon->setDefaultIcon(look.boss ? rt::DisplayObjectPtr(IntegrateManager::getEasyIcon(&pve)) : nullptr);
        icon->setEnabled(look.boss);
        if (look.boss) {
            // Both ids are copied into the handler, so a later setData cannot change what this tap
            // reports.
            const std::int32_t boss = bossMapOf(pve), section = pve.SectionID();
            taps.add(icon->onTriggered().add([this, boss, section] {
                // The flag is raised before the dispatch and left standing; selected clears it
                // when the same tap changes the selection.
                isBoss = true;
                attackBoss->dispatch(boss, section);
            }));
        }
    }
    return row;
}

void PveScreen::selected() {
    // The flag covers a single selection change: it is cleared here, and the next change counts as
    // a choice again.
    if (isBoss) {
        isBoss = false;
        return;
    }
    const int i = list_ ? list_->selectedIndex() : -1;
    // A selection index below 0 or beyond the rows raises nothing, and so does a null row.
    if (i < 0 || std::size_t(i) >= rows_.size() || !rows_[std::size_t(i)]) return;
    changeSectionID->dispatch(rows_[std::size_t(i)]->SectionID());
}

PveScreen::Look PveScreen::shownAt(int index) const {
    Look look;
    auto* r = list_ ? list_->rendererForIndex(index) : nullptr;
    // The renderer's icon is the sprite drawRow returned, hence the cast; without one the default
    // Look is returned.
    auto* row = r ? dynamic_cast<KiroSprite*>(r->currentIcon()) : nullptr;
    if (!row || std::size_t(index) >= rows_.size() || !rows_[std::size_t(index)]) return look;
    // The loader is not asked for a name, so its picture is compared with the two textures drawRow
    // could have set. If neither matches, the background stays empty.
    if (auto* bg = row->getImageLoader<FendraImageLoader>("mapBg"); bg && localAsset)
        for (const std::string& name : {std::string(rows_[std::size_t(index)]->Scene()), std::string(kLockedPicture)})
            if (bg->shows(localAsset->getTexture(name))) look.background = name;
    // A hidden clip leaves mapState empty, just as lookOf describes a row without a map state, so
    // the two results can be compared.
    if (auto* state = row->getMovie("MapState"); state && state->visible())
        look.mapState = state->currentLabel();
    if (auto* back = row->getMovie("bossIconBg")) look.bossIconBg = back->currentLabel();
    if (auto* icon = row->getButton("icon")) look.boss = icon->isEnabled() && icon->currentIcon() != nullptr;
    return look;
}

FendraButton* PveScreen::bossButtonAt(int index) const {
    auto* r = list_ ? list_->rendererForIndex(index) : nullptr;
    auto* row = r ? dynamic_cast<KiroSprite*>(r->currentIcon()) : nullptr;
    return row ? row->getButton("icon") : nullptr;
}

}  // namespace game
