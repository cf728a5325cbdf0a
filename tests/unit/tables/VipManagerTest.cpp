/*
 * Checks how VipManager finds the row for the account's current VIP level and for the level after
 * it. The fixture loads a three-level Vip table, and the tests change the level in the shared user
 * data between calls, so the manager has to read it anew each time.
 */
#include <gtest/gtest.h>

#include "game/manager/CsvManager.h"
#include "game/manager/VipManager.h"
#include "support/LogCapture.h"

namespace {

class VipLookup : public ::testing::Test {
protected:
    void SetUp() override {
        csv.analysisCsv("Vip", "c\r\nt\r\nID,VipLv,RMBNumber,QuickCombat\r\n1,1,0,3\r\n2,2,100,4\r\n3,3,300,5\r\n");
        user.AccountInfo = std::make_shared<game::SAccountInfoToClient>();
    }
    // Members are constructed in the order of declaration, so `csv` and `user` must stay above
    // `vip`, which is built from them.
    game::CsvManager csv;
    game::UserData user;
    game::VipManager vip{user, csv};
};

TEST_F(VipLookup, LevelZeroReadsLevelOneAndIsWrittenBack) {
    user.AccountInfo->dwVIPLevel = 0;
    const game::Vip* row = vip.getVip();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->VipLv(), 1);
    EXPECT_EQ(user.AccountInfo->dwVIPLevel, 1);

    // Set to 0 again because getVip has just written 1 back; otherwise getNextVip would not meet a
    // zero level.
    user.AccountInfo->dwVIPLevel = 0;
    const game::Vip* next = vip.getNextVip();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->VipLv(), 2);
    EXPECT_EQ(user.AccountInfo->dwVIPLevel, 1);
}

TEST_F(VipLookup, BeforeTheAccountRecordArrivedTheLevelIsOne) {
    user.AccountInfo.reset();
    ASSERT_NE(vip.getVip(), nullptr);
    EXPECT_EQ(vip.getVip()->VipLv(), 1);
    EXPECT_EQ(vip.getNextVip()->VipLv(), 2);
}

TEST_F(VipLookup, ReadsTheCurrentLevelAtEveryCall) {
    user.AccountInfo->dwVIPLevel = 2;
    EXPECT_EQ(vip.getVip()->QuickCombat(), 4);
    user.AccountInfo->dwVIPLevel = 3;
    EXPECT_EQ(vip.getVip()->QuickCombat(), 5);
}

TEST_F(VipLookup, TopLevelHasNoNextAndLogsTheMiss) {
    user.AccountInfo->dwVIPLevel = 3;
    testsupport::LogCapture logs;
    // Level 3 makes the manager search for VipLv=4, which the table lacks.
    EXPECT_EQ(vip.getNextVip(), nullptr);
    ASSERT_EQ(logs.count("Csv"), 1u);
    EXPECT_EQ(logs.lines[0].text, "[class Vip]表中查找字段[VipLv=4]没有找到!");
}

}  // namespace
