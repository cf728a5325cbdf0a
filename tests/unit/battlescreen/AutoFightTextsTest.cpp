/*
 * Checks three text builders of the auto-fight screen against exact strings: the hourly
 * statistics, the fast-fight question and the fast-fight summary. Inputs go in as plain numbers
 * and drop packets, and the summary takes its quality lookup and colouring as functions, so no
 * table or screen is needed.
 */
#include <gtest/gtest.h>

#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightTexts.h"

using game::AutoFightTexts;

namespace {
game::SBattleDropItemToClient drop(std::int32_t id, std::int32_t n) {
    game::SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = n;
    return d;
}
}  // namespace

// Fights per hour is the whole quotient, 3600 / 35 = 102, and the later lines build on it: 102 * 2
// = 204 experience an hour, so the missing 660 take 3 hours. A rate of zero must not be divided
// by.
TEST(AutoFightTexts, TheLevelLineEstimatesHoursToTheNextLevel) {
    struct Case {
        std::int32_t seconds, expPerFight, exp, expReq;
        const char* fights;
        const char* lv;
    };
    const Case cases[] = {
        {35, 0, 340, 1000, "102/小时", "340/1000, 一小时以内"},   // no experience rate
        {35, 2, 340, 1000, "102/小时", "340/1000, 约3小时"},       // 660 / 204
        {36, 1, 0, 20000, "100/小时", "0/20000, 约 - 小时"},       // 200 hours
        {36, 10, 990, 1000, "100/小时", "990/1000, 一小时以内"},   // 10 / 1000 cut to 0
    };
    for (const auto& c : cases) {
        auto lines = AutoFightTexts::statistics(c.seconds, c.expPerFight, 7, c.exp, c.expReq);
        EXPECT_EQ(lines[0], c.fights);
        EXPECT_EQ(lines[3], std::to_string(7 * (3600 / c.seconds)) + "/小时");
        EXPECT_EQ(lines[4], c.lv);
    }
}

TEST(AutoFightTexts, TheFastFightQuestionNamesThePriceOrTheUsedUpDay) {
    // Written by both calls: one use of three leaves 2 and sets it true, three of three clears it.
    bool canBuy = false;
    EXPECT_EQ(AutoFightTexts::fastFightQuestion(1, 3, 1, canBuy),
              "进行快速战斗两小时,将消耗100钻石,确定继续？\n(您是VIP1,今日还剩余2次)");
    EXPECT_TRUE(canBuy);
    EXPECT_EQ(AutoFightTexts::fastFightQuestion(1, 3, 3, canBuy),
              "您当前为VIP1,可进行快速战斗3次(已用完)\n提升VIP等级可增加快速战斗次数");
    EXPECT_FALSE(canBuy);
}

TEST(AutoFightTexts, TheFastFightSummarySumsCurrenciesItemsAndFragmentsByQuality) {
    auto quality = [](std::int32_t id) { return id == 77 ? 0 : 2; };  // 77 has no row
    auto colour = [](const std::string& t, std::int32_t q) { return "[" + std::to_string(q) + ":" + t + "]"; };
    // The two gold drops merge into 5000, while item 77, with quality 0, leaves no line.
    const std::string text = AutoFightTexts::fastFightSummary(
        {drop(90001, 3000), drop(90001, 2000), drop(50001, 1), drop(61002, 3), drop(77, 9)}, 240, "山道", true, quality,
        colour);
    EXPECT_EQ(text,
              "在您快速战斗的<font family=@FONTNAME color='#11D706'>两小时</font>内\n"
              "您在地图<font family=@FONTNAME color='#FF990F'>山道</font>战斗了<font family=@FONTNAME "
              "color='#11D706'>240</font>次\n"
              "总计获得奖励：\n"
              "金币：<font family=@FONTNAME color='#FF990F'>5000</font>\n"
              "获得：[2:二星物品]x1\n"
              "获得：[2:装备万能碎片]x3\n"
              "\n"
              "<font family=@FONTNAME color='#FF0000'>装备背包已满</font>");
}
