#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Vip.h"
#include "game/ui/PopScreen/VipProgress.h"

namespace {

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
    for (const Case c : {Case{235, "再充值26.5元，可享受vip-4特权", 0.47}, Case{230, "再充值27元，可享受vip-4特权", 0.46}}) {
        const auto p = game::VipProgress::of(3, c.total, next);
        EXPECT_EQ(p.text, c.text);
        EXPECT_DOUBLE_EQ(p.bar, c.bar);
    }
    const auto top = game::VipProgress::of(12, 99999, nullptr);
    EXPECT_EQ(top.text, game::VipProgress::kTopText);
    EXPECT_EQ(top.bar, 1);
}

TEST(SmeltMask, CheckBoxesAreTheBitsOfTheMask) {
    struct Case {
        std::array<bool, 4> checked;
        int mask;
    };
    for (const Case c : {Case{{true, false, true, false}, 5}, Case{{true, true, true, true}, 15},
                         Case{{false, false, false, false}, 0}, Case{{false, false, false, true}, 8}}) {
        EXPECT_EQ(game::smeltMask(c.checked), c.mask);
        EXPECT_EQ(game::smeltChecks(c.mask), c.checked);
    }
}
