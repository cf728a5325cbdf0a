/*
 * Shows the report of a boss's last fight, worked out from the packet and the Bosswar table.
 * setBossID stores the boss and raises a signal; the report is then passed to setData, which needs
 * the stored boss for both the HP formula and the reward rows. It writes the killer's part
 * straight into the fields and keeps the top damage dealers in top_ and qualities_, from which
 * rowSprite fills each list row.
 */
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Bosswar.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Item.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/WorldBossScreen/BossRows.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// setData indexes this up to kTopRows, so raising that constant needs more labels here.
constexpr const char* kPlaces[] = {"一", "二", "三"};

// Empty parts are kept so that positions still match between columns: "1$$2" gives "1", "" and
// "2", while an empty text gives no parts. The parts are views into the text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> out;
    if (text.empty()) return out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('$', start);
        out.push_back(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

// Null means the id has no caption of its own, which sends reward() on to the Item table.
const char* captionOf(std::int32_t itemId) {
    switch (itemId) {
    case 90001: return "银币奖励:";
    case 90002: return "钻石奖励:";
    case 90003: return "声望奖励:";
    case 90005: return "经验奖励:";
    default: return nullptr;
    }
}
}  // namespace

KillInfoScreen::KillInfoScreen() : BaseScreen(NAME, kAssetGroup) { updateBossID = creatSignal<>(); }

// At level 10 this gives 3000000 + 3700000 = 6700000 for kLingzhu and 5000000 + 4200000 = 9200000
// for any other id. The LL factor keeps the product in 64 bits at high levels.
std::int64_t KillInfoScreen::maxHp(std::int32_t bossId, std::int32_t level) {
    if (bossId == WorldBossScreen::kLingzhu) return 3000000 + 370000LL * level;
    return 5000000 + 420000LL * level;
}

// Place 2 gives row 1002 for kLingzhu and row 2002 for any other id.
std::int32_t KillInfoScreen::rewardRow(std::int32_t bossId, std::int32_t place) {
    return (bossId == WorldBossScreen::kLingzhu ? 1000 : 2000) + place;
}

KillInfoScreen::Reward KillInfoScreen::reward(const CsvManager& csv, const Bosswar* row, std::size_t position,
                                              std::int32_t level) {
    if (!row) return {};
    // The three columns are parallel lists, and Type() decides how many rewards there are; a
    // shorter Number() or Calculation() only makes the count 0.
    const auto types = split(row->Type()), numbers = split(row->Number()), rules = split(row->Calculation());
    if (position >= types.size()) return {};
    const std::int32_t itemId = CsvValue::toInt32(types[position]);
    const std::int64_t number = position < numbers.size() ? CsvValue::toInt32(numbers[position]) : 0;
    const std::string_view rule = position < rules.size() ? rules[position] : std::string_view();
    // Rule "1" scales with the boss's level and rule "2" does not: a number of 500 at level 10
    // gives 5000 or 500. Any other rule gives a count of 0, still shown with its caption.
    const std::int64_t count = rule == "1" ? number * level : rule == "2" ? number : 0;
    if (const char* caption = captionOf(itemId)) return {caption, std::to_string(count), -1};
    const Item* item = csv.getAppointData<Item, "ItemID">(CsvValue(itemId));
    if (!item) return {};
    return {"物品奖励:", std::string(item->Name()) + "*" + std::to_string(count), item->Qual()};
}

void KillInfoScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_killInfoAll");
    title_ = find<rt::TextField>("tile");
    list_ = find<FendraList>("list");
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    if (list_) BossRows::drawWith(*list_, [this](std::size_t i, const std::string& symbol) { return rowSprite(i, symbol); });
}

void KillInfoScreen::setBossID(std::int32_t id) {
    // The id must be stored before the dispatch, since the listener reads bossID() to build its
    // request. Setting the same id again also raises the signal.
    bossID_ = id;
    updateBossID->dispatch();
}

void KillInfoScreen::setTitle(const std::string& text) {
    if (title_) title_->setText(text);
}

void KillInfoScreen::write(rt::TextField* caption, rt::TextField* value, const Reward& r) {
    if (caption) caption->setText(r.caption);
    if (!value) return;
    // Items go through the quality-aware call, which is handed the field; a currency or an empty
    // reward has quality -1 and is written as plain text.
    if (r.quality >= 0) IntegrateManager::GetClassQualItemName(r.value, 0, r.quality, value);
    else value->setText(r.value);
}

void KillInfoScreen::setData(const SBosswarPriorPeriodToClient& report) {
    // A report that comes before the screen is built is dropped, not kept for later.
    if (!isInitialized() || !assetManager) return;
    const CsvManager& csv = assetManager->csvManager();
    const std::int32_t level = report.dwBossDLevel;
    const std::int64_t hp = maxHp(bossID_, level);
    auto text = [this](const char* name, const std::string& value) {
        if (auto* t = find<rt::TextField>(name)) t->setText(value);
    };
    auto row = [&](std::int32_t place) {
        return csv.getAppointData<Bosswar, "ID">(CsvValue(rewardRow(bossID_, place)));
    };
    text("label_palyerName", report.szBossKilllerName);
    text("label_damge", NowDamageScreen::damageText(report.dwBossKilllerHP, hp));
    write(find<rt::TextField>("text_ty1"), find<rt::TextField>("text_info1"), reward(csv, row(4), 0, level));
    text("label_infoLev", std::to_string(level));
    text("label_infoTime", StringUtils::GetTime(report.dwBossDTime));
    std::string lucky;
    for (const auto& name : report.szBossLuckName)
        if (!name.empty()) lucky += name + "/t";
    text("label_xyj", lucky);

    // Both vectors are rebuilt together, because each report replaces the rows of the one before.
    top_.clear();
    qualities_.clear();
    for (std::size_t i = 0; i < report.szBossHurtName.size() && i < kTopRows; ++i) {
        // The damage list may be shorter than the name list; a missing entry counts as 0.
        const std::int32_t damage = i < report.dwBossHurtHP.size() ? report.dwBossHurtHP[i] : 0;
        const Bosswar* rewards = row(std::int32_t(i) + 1);
        const Reward first = reward(csv, rewards, 0, level), second = reward(csv, rewards, 1, level);
        top_.push_back({std::string("贡献第") + kPlaces[i], report.szBossHurtName[i], NowDamageScreen::damageText(damage, hp),
                        first.caption, first.value, second.caption, second.value});
        // Two entries go in per row, even for empty rewards, so row i finds its own at 2i and 2i +
        // 1: row 2 reads entries 4 and 5.
        qualities_.push_back(first.quality);
        qualities_.push_back(second.quality);
    }
    // The rows are drawn from top_ and qualities_, so the list is told only once both are
    // complete.
    BossRows::show(list_, top_.size());
}

std::shared_ptr<KiroSprite> KillInfoScreen::rowSprite(std::size_t index, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    // An index past the kept rows returns the sprite as the layout made it and avoids reading
    // beyond the vectors.
    if (index >= top_.size()) return spr;
    const TopRow& r = top_[index];
    auto text = [&](const char* name, const std::string& value) {
        if (auto* t = spr->getTextField(name)) t->setText(value);
    };
    text("label_infoType", r.type);
    text("label_palyerName", r.name);
    text("label_damge", r.damage);
    write(spr->getTextField("text_ty1"), spr->getTextField("text_info1"), {r.ty1, r.info1, qualities_[index * 2]});
    write(spr->getTextField("text_ty2"), spr->getTextField("text_info2"), {r.ty2, r.info2, qualities_[index * 2 + 1]});
    return spr;
}

}  // namespace game
