/*
 * Turns plain battle numbers into texts ready for display. Nothing is kept between calls, so the
 * functions can be used in any order. Coloured parts are wrapped in font markup whose @FONTNAME is
 * left as it stands here. The item tables and the quality colours reach the summary only through
 * callbacks, and either one may be empty.
 */
#include "game/ui/Screen/AutoFightScreen/AutoFightTexts.h"

#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/utils/StringUtils.h"

namespace game {

namespace {
const std::string G = "<font family=@FONTNAME color='#11D706'>";
const std::string O = "<font family=@FONTNAME color='#FF990F'>";
const std::string E = "</font>";
}  // namespace

// The sign is tested before `critical`, so a critical heal looks like any other heal. Losses need
// no sign added, since the number brings its own minus: -120 with `critical` gives "-120" at scale
// 1.3.
AutoFightTexts::DamageLook AutoFightTexts::damage(std::int32_t change, bool critical) {
    if (change > 0) return {"+" + std::to_string(change), 0x80FF00, 1};
    if (change == 0) return {"闪避", 0x33CCFF, 1};
    if (critical) return {std::to_string(change), 0xFFFF00, 1.3f};
    return {std::to_string(change), 0xFF0000, 1};
}

std::array<std::string, 5> AutoFightTexts::statistics(std::int32_t fightSeconds, std::int32_t expPerFight,
                                                      std::int32_t coinsPerFight, std::int32_t exp,
                                                      std::int32_t expReq) {
    // Whole fights per hour, rounded down: 45 seconds give 80, 7 seconds give 514 and more than
    // 3600 seconds give 0. The test keeps a zero length out of the division.
    const std::int32_t n = fightSeconds > 0 ? 3600 / fightSeconds : 0;
    const std::int32_t e = expPerFight * n;
    // Whole hours, rounded down: with 6000 experience left and 2000 gained per hour this is 3. The
    // test keeps a zero gain out of the division.
    const std::int32_t h = e != 0 ? (expReq - exp) / e : 0;
    std::string lv = std::to_string(exp) + "/" + std::to_string(expReq);
    // Above 100 hours a dash takes the number's place; 100 itself is still printed.
    if (h > 100) lv += ", 约 - 小时";
    else if (h <= 0) lv += ", 一小时以内";
    else lv += ", 约" + std::to_string(h) + "小时";
    return {std::to_string(n) + "/小时", "25%/每场", std::to_string(e) + "/小时",
            std::to_string(coinsPerFight * n) + "/小时", lv};
}

std::string AutoFightTexts::fastFightQuestion(std::int32_t vipLv, std::int32_t quickCombat, std::int32_t bought,
                                              bool& canBuy) {
    // Set on both paths, so the caller can rely on it whichever text comes back. A `bought` above
    // the limit counts as none left.
    canBuy = quickCombat - bought > 0;
    // The price grows by 50 with each purchase: with 2 already bought, the next costs (2 + 1) * 50
    // = 150.
    if (canBuy)
        return StringUtils::Format("进行快速战斗两小时,将消耗{0}钻石,确定继续？\n(您是VIP{1},今日还剩余{2}次)",
                                   (bought + 1) * 50, vipLv, quickCombat - bought);
    return StringUtils::Format("您当前为VIP{0},可进行快速战斗{1}次(已用完)\n提升VIP等级可增加快速战斗次数", vipLv,
                               quickCombat);
}

std::string AutoFightTexts::fastFightSummary(const std::vector<SBattleDropItemToClient>& drops,
                                             std::int32_t fightCount, const std::string& mapName,
                                             bool equipmentBagFull,
                                             const std::function<std::int32_t(std::int32_t)>& qualityOf,
                                             const std::function<std::string(const std::string&, std::int32_t)>& coloured) {
    std::int64_t coins = 0, diamonds = 0, prestige = 0, exp = 0;
    // Indexed by the quality itself, 1 to 5, so slot 0 stays unused. The sums are 64-bit because
    // many 32-bit counts are added up.
    std::array<std::int64_t, 6> items{}, fragments{};
    for (const auto& d : drops) {
        // The currency ids go on to the next drop with `continue`, so they never reach the quality
        // lookup or count as items.
        switch (d.dwItemID) {
        case 90001: coins += d.dwItemCnt; continue;
        case 90002: diamonds += d.dwItemCnt; continue;
        case 90003: prestige += d.dwItemCnt; continue;
        case 90005: exp += d.dwItemCnt; continue;
        default: break;
        }
        const std::int32_t q = qualityOf ? qualityOf(d.dwItemID) : 0;
        // Keeps the array index in range. A drop without a known quality is left out of the
        // report, and without `qualityOf` that goes for every drop that is not a currency.
        if (q < 1 || q > 5) continue;
        // The id's decimal digits decide: 61003 is a fragment, 16100 is not.
        const bool fragment = std::to_string(d.dwItemID).rfind("61", 0) == 0;
        (fragment ? fragments : items)[std::size_t(q)] += d.dwItemCnt;
    }
    std::string t = "在您快速战斗的" + G + "两小时" + E + "内\n";
    t += "您在地图" + O + mapName + E + "战斗了" + G + std::to_string(fightCount) + E + "次\n";
    t += "总计获得奖励：\n";
    // Copies the sums, so it has to come after the loop over the drops.
    const std::pair<const char*, std::int64_t> currencies[] = {
        {"金币：", coins}, {"钻石：", diamonds}, {"声望：", prestige}, {"经验：", exp}};
    for (auto& [label, sum] : currencies)
        if (sum != 0) t += std::string(label) + O + std::to_string(sum) + E + "\n";
    static const char* stars[] = {"", "一星物品", "二星物品", "三星物品", "四星物品", "五星物品"};
    // Without a colouring callback the label is used unpainted.
    auto paint = [&](const std::string& s, std::int32_t q) { return coloured ? coloured(s, q) : s; };
    for (int q = 1; q <= 5; ++q)
        if (items[std::size_t(q)] != 0)
            t += "获得：" + paint(stars[q], q) + "x" + std::to_string(items[std::size_t(q)]) + "\n";
    for (int q = 1; q <= 5; ++q)
        if (fragments[std::size_t(q)] != 0)
            t += "获得：" + paint("装备万能碎片", q) + "x" + std::to_string(fragments[std::size_t(q)]) + "\n";
    t += "\n";
    if (equipmentBagFull) t += "<font family=@FONTNAME color='#FF0000'>装备背包已满</font>";
    return t;
}

}  // namespace game
