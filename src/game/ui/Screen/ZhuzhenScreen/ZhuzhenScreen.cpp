/*
 * Offers the cheer rows and translates a tapped row into the cheer type of the current boss.
 * setData picks one of two fixed tables and fill gives the list its row positions; rowSprite then
 * looks each position up in options_. The tap sends the bare row index, and whoever receives it
 * can ask cheerType for the number. setData and initialize may run in either order, as both end in
 * fill.
 */
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/ui/Screen/WorldBossScreen/BossRows.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// The last three numbers of a row are the currency icon, the cheer type for boss 8001 and the one
// for boss 8002. The texts are fixed here, so a changed cost or reward must be edited by hand.
const std::vector<ZhuzhenScreen::Option> kVip = {
    {"自身加攻100%", "消耗：100", "奖励声望：1000\n奖励银币：50000", 1, 3, 13},
};
const std::vector<ZhuzhenScreen::Option> kOthers = {
    {"全体加攻1%", "消耗：3000", "奖励声望：100", 2, 0, 10},
    {"全体加攻5%", "消耗：98", "奖励声望：1000", 1, 1, 11},
    {"全体加攻30%", "消耗：980", "奖励声望：10000", 1, 2, 12},
};
}  // namespace

ZhuzhenScreen::ZhuzhenScreen() : BaseScreen(NAME, kAssetGroup) { gwSignal = creatSignal<int>(); }

void ZhuzhenScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_zhuzhenwinScreen");
    list_ = find<FendraList>("list");
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    // Without the list there is nothing to draw or tap; fill checks the same pointer, so a later
    // setData still keeps its values.
    if (!list_) return;
    list_->drawRowsWith(
        [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // BossRows::show stores std::size_t, and any_cast matches the exact type: positions
            // stored as int would give null and draw no rows.
            const auto* index = std::any_cast<std::size_t>(&data);
            return index && !symbol.empty() ? rowSprite(*index, symbol) : nullptr;
        },
        FendraList::RowTap::Row);
    listeners() += list_->onChange().add([this] {
        const int i = list_->selectedIndex();
        // Clearing the selection below leaves -1, and a change reported with it must not raise the
        // signal a second time.
        if (i < 0) return;
        // Cleared at once, so the same row can be tapped again.
        list_->setSelectedIndex(-1);
        gwSignal->dispatch(i);
    });
    fill();
}

// The options are copied before fill, since the list's length and its rows are both taken from
// them. Called before the layout exists, it stores the data and initialize fills the list.
void ZhuzhenScreen::setData(bool vip, std::int32_t bossId) {
    vip_ = vip;
    bossId_ = bossId;
    hasData_ = true;
    options_ = vip ? kVip : kOthers;
    fill();
}

// Row 1 of the common table gives 1 for boss 8001 and 11 for boss 8002. A VIP's row 2 falls back
// to the first VIP row, so boss 8002 gives 13. A row outside the common table also takes that
// table's first row rather than reading past the end.
std::int32_t ZhuzhenScreen::cheerType(int row) const {
    const std::vector<Option>& shown = vip_ ? kVip : kOthers;
    // A VIP player's every row is the VIP cheer.
    const Option& o = vip_ || row < 0 || std::size_t(row) >= shown.size() ? shown.front() : shown[std::size_t(row)];
    if (bossId_ == WorldBossScreen::kLingzhu) return o.type8001;
    if (bossId_ == WorldBossScreen::kShengshen) return o.type8002;
    return 0;
}

void ZhuzhenScreen::fill() {
    if (!list_) return;
    BossRows::show(list_, options_.size());
    // New rows start with none selected, so the first tap on a row counts as a change.
    list_->setSelectedIndex(-1);
}

std::shared_ptr<KiroSprite> ZhuzhenScreen::rowSprite(std::size_t index, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    // A position beyond the current options gets the bare layout sprite instead of an out-of-range
    // read.
    if (index >= options_.size()) return spr;
    const Option& o = options_[index];
    auto text = [&](const char* name, const char* value) {
        if (auto* t = spr->getTextField(name)) t->setText(value);
    };
    text("label_xiaoguo1", o.effect);
    text("label_xiaohao1", o.cost);
    text("label_huode1", o.reward);
    // The number picks the texture by name, so currency 2 asks for "img_currency2". When that
    // texture is missing, the icon keeps what the layout gave it.
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("currency"); icon && localAsset)
        if (auto tex = localAsset->getTexture("img_currency" + std::to_string(o.currency))) icon->setSource(tex);
    return spr;
}

}  // namespace game
