/*
 * Checks the small calculations behind the player's pop-up screens: VIP progress, smelting check
 * boxes, title, arena challenges and experience. Each takes plain values, and some also a table
 * loaded in the test, so no stage or clock is needed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Vip.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/ui/PopScreen/VipProgress.h"

namespace {

// Matches on the VipLv column, not on the row's ID.
const game::Vip* vipRow(game::CsvManager& csv, int level) {
    return csv.getAppointArrFun<game::Vip>([level](const game::Vip& v) { return v.VipLv() == level; },
                                          game::CsvManager::ifOnly);
}

}  // namespace

TEST(VipProgress, ShortfallInTenthsAndTheBar) {
    game::CsvManager csv;
    csv.analysisCsv("Vip", "c\r\nt\r\nID,VipLv,RMBNumber,QuickCombat\r\n4,4,500,5\r\n");
    const auto* next = vipRow(csv, 4);
    ASSERT_NE(next, nullptr);
    struct Case {
        int total;
        const char* text;
        double bar;
    };
    // Amounts are in tenths: 500 - 235 = 265 gives 26.5, and 500 - 230 = 270 gives 27 with no
    // decimal. The bar is the total over the requirement, 235 / 500 = 0.47.
    for (const Case c : {Case{235, "再充值26.5元，可享受vip-4特权", 0.47}, Case{230, "再充值27元，可享受vip-4特权", 0.46}}) {
        const auto p = game::VipProgress::of(3, c.total, next);
        EXPECT_EQ(p.text, c.text);
        EXPECT_DOUBLE_EQ(p.bar, c.bar);
    }
    // No next row means the top level: a fixed text and a full bar, whatever the total.
    const auto top = game::VipProgress::of(12, 99999, nullptr);
    EXPECT_EQ(top.text, game::VipProgress::kTopText);
    EXPECT_EQ(top.bar, 1);
}

TEST(SmeltMask, CheckBoxesAreTheBitsOfTheMask) {
    struct Case {
        std::array<bool, 4> checked;
        int mask;
    };
    // Box i stands for the bit 1 << i, so the first and third give 1 + 4 = 5 and the last alone
    // gives 8.
    for (const Case c : {Case{{true, false, true, false}, 5}, Case{{true, true, true, true}, 15},
                         Case{{false, false, false, false}, 0}, Case{{false, false, false, true}, 8}}) {
        EXPECT_EQ(game::smeltMask(c.checked), c.mask);
        EXPECT_EQ(game::smeltChecks(c.mask), c.checked);
    }
}

TEST(PlayerTitle, GreatestLevelReachedWhoseRankIsMet) {
    game::CsvManager csv;
    csv.analysisCsv("Salary", "c\r\nt\r\nID,Name,Level,Rank\r\n1,亭长,1,30000\r\n2,县令,10,30000\r\n"
                              "3,太守,20,500\r\n4,州牧,30,30000\r\n");
    struct Case {
        int level, rank;
        const char* title;
    };
    // A smaller rank is better. At level 25 rank 300 meets the 500 of row 3, while 501 misses it
    // and falls back to row 2. A limit of 30000 lets even 99999 through, and level 0 reaches no
    // row.
    for (const Case c : {Case{25, 40000, "县令"}, Case{25, 300, "太守"}, Case{25, 501, "县令"}, Case{0, 1, ""},
                         Case{30, 99999, "州牧"}}) {
        EXPECT_EQ(game::playerTitle(csv, c.level, c.rank), c.title) << c.level << " " << c.rank;
    }
}

TEST(ArenaChallenges, LeftOfFifteenAndTheCountdownToTheHour) {
    EXPECT_EQ(game::ArenaChallenges::text(0), "15/15");
    // With nothing used there is nothing to wait for. After one use, 7259 seconds is 59 past the
    // hour, which leaves 3541.
    EXPECT_EQ(game::ArenaChallenges::countdown(0, 7200 + 59), 0);
    EXPECT_EQ(game::ArenaChallenges::text(1), "14/15");
    EXPECT_EQ(game::ArenaChallenges::countdown(1, 7200 + 59), 3600 - 59);
}

TEST(PlayerExperience, FillOfTheLevelsRequirementAndFullPastTheTable) {
    game::CsvManager csv;
    csv.analysisCsv("Levelup", "c\r\nt\r\nLv,ExpReq\r\n1,100\r\n2,400\r\n3,0\r\n");
    struct Case {
        int level, exp;
        double fill;
    };
    // 100 of 400 gives 0.25. Too much experience stops at 1 and a negative amount at 0. Level 3,
    // which requires 0, and level 4, which has no row, both count as full.
    for (const Case c : {Case{1, 25, 0.25}, Case{2, 100, 0.25}, Case{2, 0, 0}, Case{2, 900, 1}, Case{3, 5, 1},
                         Case{4, 5, 1}, Case{1, -5, 0}}) {
        EXPECT_DOUBLE_EQ(game::experienceFill(csv, c.level, c.exp), c.fill) << c.level << " " << c.exp;
    }
}
