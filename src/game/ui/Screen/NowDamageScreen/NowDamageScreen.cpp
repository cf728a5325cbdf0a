/*
 * Shows a damage ranking whose rows may be set before or after the layout is built. setRows stores
 * them and gives the list only their number; the list then asks rowSprite for each position, which
 * reads the stored row. The rows must therefore be in place before the list is told to show them.
 */
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/ui/Screen/WorldBossScreen/BossRows.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "runtime/display/TextField.h"

namespace game {

NowDamageScreen::NowDamageScreen() : BaseScreen(NAME, kAssetGroup) {}

std::string NowDamageScreen::share(std::int64_t damage, std::int64_t maxHp) {
    std::string text = WorldBossScreen::share(damage, maxHp);
    // The formatted text is compared, not the numbers, so a small damage above zero whose share
    // formats as "0.0" also reads "0".
    if (text == "0.0") return "0";
    if (text == "100.0") return "100";
    return text;
}

// With a share of "50.0", a damage of 500 reads "500(50.0%)".
std::string NowDamageScreen::damageText(std::int64_t damage, std::int64_t maxHp) {
    return std::to_string(damage) + "(" + share(damage, maxHp) + "%)";
}

void NowDamageScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_nowDamgeScreen");
    title_ = find<rt::TextField>("tile");
    list_ = find<FendraList>("list");
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    if (list_) BossRows::drawWith(*list_, [this](std::size_t i, const std::string& symbol) { return rowSprite(i, symbol); });
    // Rows set before the list existed were only stored; passing them through setRows again shows
    // them now.
    setRows(std::move(rows_));
}

void NowDamageScreen::setTitle(const std::string& text) {
    if (title_) title_->setText(text);
}

void NowDamageScreen::setRows(std::vector<SBossRankInfo> rows) {
    rows_ = std::move(rows);
    BossRows::show(list_, rows_.size());
}

std::shared_ptr<KiroSprite> NowDamageScreen::rowSprite(std::size_t index, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    // A position past the rows returns the sprite with its layout texts untouched.
    if (index >= rows_.size()) return spr;
    const SBossRankInfo& row = rows_[index];
    auto text = [&](const char* name, const std::string& value) {
        if (auto* t = spr->getTextField(name)) t->setText(value);
    };
    // The place is just the position plus one, so the rows must come already sorted by rank.
    text("T_R", std::to_string(index + 1));
    text("label_nowName", row.szName);
    text("label_nowDamge", damageText(row.dwHurt, MaxHP));
    return spr;
}

}  // namespace game
