// The daily sign-in, the salary and the level gifts against the development server: the
// rows each builds from its table and the player state, its claim button, and the claim's
// way through the server's pushes and reply.
#include <any>

#include "AwardHarness.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Salary.h"
#include "game/model/csvData/Signaward.h"
#include "game/model/csvData/Upgrade.h"
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreenMediator.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreenMediator.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreenMediator.h"
#include "support/LogCapture.h"

using namespace game;
using awardtest::Claim;

namespace {

// The fixture for the award screens. Its helpers turn reward rows into plain pairs of item id and
// count, so what a screen's builder returns can be compared with what the table holds. Tests of
// the builders call them directly on the loaded tables; tests of the screens open them from the
// home screen's button, claim, and wait first for the pushed state and then for the redrawn
// button.
class AwardScreens : public awardtest::AwardHarness {
protected:
    // The reward lines of a row as item ids and counts.
    static std::vector<std::pair<std::int32_t, std::int32_t>> lines(const std::vector<AwardData>& items) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        // A reward without an item becomes id -1, which shows up as a mismatch instead of a null
        // access.
        for (const auto& a : items) out.emplace_back(a.item ? a.item->ItemID() : -1, a.count);
        return out;
    }
    // The expected rewards of a sign-in row, read from the table by its ID. A missing row gives an
    // empty list, so a comparison with a filled day fails.
    std::vector<std::pair<std::int32_t, std::int32_t>> signRow(std::int32_t id) {
        const Signaward* r = tables().getAppointData<Signaward, "ID">(CsvValue(id));
        return r ? lines(AwardData::pairs(tables(), r->DeathReward(), r->Number1(), "Signaward", id))
                 : std::vector<std::pair<std::int32_t, std::int32_t>>{};
    }
    template <class T>
    std::vector<T> data(FendraList* list) {
        std::vector<T> out;
        for (int i = 0; list && i < list->testDataLength(); ++i)
            if (const auto* d = std::any_cast<T>(&list->dataProvider()->getItemAt(i))) out.push_back(*d);
        return out;
    }
};

}  // namespace

// Ids and counts are lists parted by "$" and matched by position. In "1$9$2" with "10$5$20" the
// unknown 9 drops out together with its 5, and 2 still gets 20, not the 5 before it.
TEST(AwardLines, IdsPairWithCountsAndAMissingItemOrCountIsLoggedOnce) {
    CsvManager tables;
    // A table of two items built in place, so the test needs neither a login nor the development
    // tables. Two leading lines come before the column names.
    tables.analysisCsv("Item", "c\r\nt\r\nItemID,Name\r\n1,A\r\n2,B\r\n");
    struct Case {
        const char* ids;
        const char* counts;
        std::vector<std::pair<std::int32_t, std::int32_t>> want;
        std::size_t csvLines;
    };
    const Case cases[] = {
        {"1$2", "10$20", {{1, 10}, {2, 20}}, 0},
        {"1$9$2", "10$5$20", {{1, 10}, {2, 20}}, 1},  // no item 9: left out
        {"1$2", "10", {{1, 10}, {2, 0}}, 1},          // no count for 2: taken as 0
        {"", "", {}, 0},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so a line logged by one case isn't counted in the next.
        testsupport::LogCapture logs;
        std::vector<std::pair<std::int32_t, std::int32_t>> got;
        // The item can be read without a null check because ids with no item are left out of the
        // result.
        for (const auto& a : AwardData::pairs(tables, c.ids, c.counts, "Signaward", 7)) got.emplace_back(a.item->ItemID(), a.count);
        EXPECT_EQ(got, c.want) << c.ids;
        // The table name and row id passed in above must appear in the log line, so a faulty row
        // can be found from it.
        EXPECT_EQ(logs.count("Csv", "Signaward 7"), c.csvLines) << c.ids;
    }
}

// Starting at day 4, 30 days reach day 33. Days 4 to 30 fill the first 27 places from their own
// rows, and 31, 32 and 33 take rows 2001, 2002 and 2003.
TEST_F(AwardScreens, DaysPastTheTableAreFilledByTheRowsFrom2001InOrder) {
    logInAs({});
    const auto days = LoginAwardScreenMediator::days(tables(), 4);  // 4..30 exist, 31..33 do not
    // Stops the test on a wrong length, since the checks below index up to place 29.
    ASSERT_EQ(days.size(), 30u);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(lines(days[std::size_t(i)].items), signRow(4 + i)) << i;
    EXPECT_EQ(lines(days[27].items), signRow(2001));
    EXPECT_EQ(lines(days[28].items), signRow(2002));
    EXPECT_EQ(lines(days[29].items), signRow(2003));
    // The count is the distance from the starting day, so the last of 30 days carries 29.
    EXPECT_EQ(days[29].count, 29);
}

// The number shown is the distance from today plus one: 2 gives day 3 and 29 gives day 30.
// Distance 1 has its own wording for tomorrow.
TEST(SignInDays, TomorrowsRowIsNamedSoAndTheOthersByTheirNumber) {
    const std::pair<int, const char*> cases[] = {{1, "明日登录奖励"}, {2, "3日登录奖励"}, {29, "30日登录奖励"}};
    for (auto [count, shown] : cases) EXPECT_EQ(LoginAwardScreen::dayText(count), shown) << count;
}

// With today's reward unclaimed, today is the stored run of days plus one, here 1 + 1 = 2. It
// stands at the top, apart from the list, which leaves 29 of the 30 days below.
TEST_F(AwardScreens, TheSignInShowsTodayOnTopAndTheNext29Below) {
    logInAs([](devserver::LoginSync& p) {
        p.avatar.dwPlayerLevel = 10;
        p.avatar.dwContinuous = 1;  // today is day 2, undoubled
        p.avatar.dwLoginSign = 0;
    });
    auto* s = openFromHome<LoginAwardScreen>("Btn_loginAward");
    ASSERT_NE(s, nullptr);
    // The day is set only once the screen has been filled, so the checks below wait for it.
    ASSERT_TRUE(within(2000, [&] { return s->today == 2; }));
    EXPECT_EQ(claimOf(s->claimButton()), (Claim{"领  取", true, true}));
    EXPECT_EQ(s->doubleText()->text(), "");
    EXPECT_EQ(s->list()->testDataLength(), 29);
    const auto drawn = drawnRows(s->list());
    // Guards the access to the first drawn row; with none drawn it would be undefined behaviour.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(text(drawn.front(), "label"), "明日登录奖励");
}

// One case of a button that takes no press: the player's level, whether today is claimed, and the
// button and hint expected for them.
struct SignInOff {
    std::int32_t level, claimed;
    awardtest::Claim button;
    const char* doubleText;
};
class SignInOffCases : public AwardScreens, public ::testing::WithParamInterface<SignInOff> {};

// The two reasons look different. Below level 2 the button keeps its claim label and the hint
// names the level; once claimed, the label changes and the hint is about the doubled reward.
TEST_P(SignInOffCases, BelowLevelTwoOrOnceClaimedTheSignInButtonIsOff) {
    const auto& c = GetParam();
    logInAs([&](devserver::LoginSync& p) {
        p.avatar.dwPlayerLevel = c.level;
        // A claimed day is already part of the stored run, an unclaimed one is not: 1 claimed and
        // 0 unclaimed both make today day 1.
        p.avatar.dwContinuous = c.claimed ? 1 : 0;  // day 1 either way, doubled from VIP 2
        p.avatar.dwLoginSign = c.claimed;
    });
    auto* s = openFromHome<LoginAwardScreen>("Btn_loginAward");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(within(2000, [&] { return s->today == 1; }));
    EXPECT_EQ(claimOf(s->claimButton()), c.button);
    EXPECT_EQ(s->doubleText()->text(), c.doubleText);
}
INSTANTIATE_TEST_SUITE_P(Table, SignInOffCases,
                         ::testing::Values(SignInOff{1, 0, {"领  取", false, false}, "2级以上可领取"},
                                           SignInOff{10, 1, {"已领取", false, false}, "VIP2可领取双倍奖励!"}),
                         [](const auto& info) {
                             // Gives names such as "Level1" and "Level10Claimed"; the test library
                             // accepts only letters, digits and underscores here, and each name
                             // must be unique.
                             return "Level" + std::to_string(info.param.level) + (info.param.claimed ? "Claimed" : "");
                         });

// Day 1 is doubled from VIP 2: at VIP 2 the claim goes at once, at VIP 1 the offer comes first.
class DoubledDayCases : public AwardScreens, public ::testing::WithParamInterface<std::int32_t> {};

// Both levels must end in the same claimed state, and only the way there differs: at VIP 2 the tap
// sends the claim, at VIP 1 a dialog stands between the tap and the claim.
TEST_P(DoubledDayCases, ADoubledDayClaimsAtOnceFromItsVipLevelAndOffersTheRechargeBelowIt) {
    const std::int32_t vip = GetParam();
    logInAs([&](devserver::LoginSync& p) {
        p.avatar.dwPlayerLevel = 10;
        p.avatar.dwContinuous = 0;
        p.avatar.dwLoginSign = 0;
        p.accountInfo.dwVIPLevel = vip;
    });
    auto* s = openFromHome<LoginAwardScreen>("Btn_loginAward");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(within(2000, [&] { return s->today == 1; }));
    tap(*s->claimButton());
    if (vip < 2) {
        ASSERT_TRUE(within(1000, [&] { return dialog<YesOrNoDialog>() != nullptr; }));
        auto* d = dialog<YesOrNoDialog>();
        EXPECT_EQ(d->headField()->text(), "VIP等级不足");
        EXPECT_EQ(d->containField()->text(), "主人，VIP2可以领取双倍奖励，当前为VIP1，是否立即领取？");
        // Time for a claim sent too early to come back, so the zero checked next means that none
        // was sent.
        settle(200);
        EXPECT_EQ(user().AvatarInfo->dwLoginSign, 0) << "nothing went out before the choice";
        tap(*d->noBtn());  // "领取": the single reward
    } else {
        EXPECT_EQ(dialog<YesOrNoDialog>(), nullptr);
    }
    // From here both ways are the same: first the server's mark in the player state, then the
    // button that follows it.
    ASSERT_TRUE(untilReal([&] { return user().AvatarInfo->dwLoginSign == 1; }));
    ASSERT_TRUE(within(1000, [&] { return s->claimButton()->label() == "已领取"; }));
    EXPECT_EQ(claimOf(s->claimButton()), (Claim{"已领取", false, false}));
}
// The level from which the day is doubled, and the one just below it.
INSTANTIATE_TEST_SUITE_P(Vip, DoubledDayCases, ::testing::Values(2, 1));

// For id 3 the order becomes 3, 1, 2 and so on: the title moves to the front and the rest keep
// their table order. Id 999 matches no row, so row 1 stays in front and no row is added or lost.
TEST_F(AwardScreens, TheSalaryPutsThePlayersTitleFirstAndAnUnknownOneLeavesTableOrder) {
    logInAs({});
    auto ids = [&](std::int32_t id) {
        std::vector<std::int32_t> out;
        for (const auto& t : SalaryAwardScreenMediator::titles(tables(), id)) out.push_back(t.id);
        return out;
    };
    // The expected order is built from the table itself, so further rows in it don't break the
    // test.
    std::vector<std::int32_t> moved{3};
    for (const Salary& r : *tables().getTargetArr<Salary>())
        if (r.ID() != 3) moved.push_back(r.ID());
    EXPECT_EQ(ids(3), moved);
    EXPECT_EQ(ids(999).front(), 1);
    EXPECT_EQ(ids(999).size(), tables().getTargetArr<Salary>()->size());
}

TEST_F(AwardScreens, TheSalaryClaimTurnsItsButtonToClaimed) {
    logInAs([](devserver::LoginSync& p) { p.avatar.dwLoginRewardState = 0; });
    auto* s = openFromHome<SalaryAwardScreen>("Btn_salary");
    ASSERT_NE(s, nullptr);
    // An enabled button is the sign that the screen has taken in the unclaimed state; the label
    // and glow are checked after that.
    ASSERT_TRUE(within(2000, [&] { return claimOf(s->claimButton()).enabled; }));
    EXPECT_EQ(claimOf(s->claimButton()), (Claim{"领 取", true, true}));
    const auto drawn = drawnRows(s->list());
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(text(drawn.front(), "label_pw").find("排位之前"), std::string::npos);
    press(s->claimButton(), [&] { return user().AvatarInfo->dwLoginRewardState == 1; });
    // The state checked by the press can change before the button does, so the new label is
    // awaited separately.
    ASSERT_TRUE(within(1000, [&] { return s->claimButton()->label() == "已领取"; }));
    EXPECT_EQ(claimOf(s->claimButton()), (Claim{"已领取", false, false}));
}

// One case of claimed gifts and player level. The lowest bit stands for the first row: 7 is binary
// 111, so the rows for levels 5, 10 and 15 are claimed and level 20 comes to the top.
struct GiftCase {
    std::int32_t bits, level;
    const char* top;
    awardtest::Claim button;
    std::size_t marked;  // rows below showing the claimed mark
};
class LevelGiftCases : public AwardScreens, public ::testing::WithParamInterface<GiftCase> {};

// The top gift is chosen by the bits alone, and the level only decides whether it can be claimed.
// With bits 1 and level 9 the gift for level 10 is on top, but its button is off.
TEST_P(LevelGiftCases, TheLevelGiftsPutTheFirstUnclaimedOnTopAndMarkTheLowerOnes) {
    const auto& c = GetParam();
    logInAs([&](devserver::LoginSync& p) {
        p.avatar.dwUpgradeActive = c.bits;
        p.avatar.dwPlayerLevel = c.level;
    });
    auto* s = openFromHome<LevelAwardScreen>("Btn_Level");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->topText()->text(), c.top);
    EXPECT_EQ(claimOf(s->claimButton()), c.button);
    std::size_t marked = 0;
    // The mark has to be visible to count, since a row may hold the object hidden. Only drawn rows
    // are looked at, so the claimed ones must be within the list's view.
    for (auto* r : drawnRows(s->list()))
        if (auto* m = part(r, "yilingqu"); m && m->visible()) ++marked;
    EXPECT_EQ(marked, c.marked);
}
// The development rows ascend 5, 10, 15, 20, ...
INSTANTIATE_TEST_SUITE_P(Table, LevelGiftCases,
                         ::testing::Values(GiftCase{0, 30, "5级升级礼包", {"领  取", true, true}, 0},
                                           GiftCase{7, 30, "20级升级礼包", {"领  取", true, true}, 3},
                                           GiftCase{1, 9, "10级升级礼包", {"未达成", false, false}, 1}),
                         [](const auto& info) {
                             return "Bits" + std::to_string(info.param.bits) + "Level" + std::to_string(info.param.level);
                         });

// The claim sets the lowest bit, taking the value from 0 to 1, and the next row moves to the top.
// Level 12 is past that row's 10, so the button can be pressed again at once.
TEST_F(AwardScreens, ALevelGiftClaimRebuildsFromTheBitsThePushBrought) {
    logInAs([](devserver::LoginSync& p) {
        p.avatar.dwUpgradeActive = 0;
        p.avatar.dwPlayerLevel = 12;
    });
    auto* s = openFromHome<LevelAwardScreen>("Btn_Level");
    ASSERT_NE(s, nullptr);
    press(s->claimButton(), [&] { return user().AvatarInfo->dwUpgradeActive == 1; });
    // The top text changes only when the screen is rebuilt, so waiting for it keeps the next check
    // from reading the old button.
    ASSERT_TRUE(within(1000, [&] { return s->topText()->text() == "10级升级礼包"; }));
    EXPECT_EQ(claimOf(s->claimButton()), (Claim{"领  取", true, true}));
}

// The claimed gifts fit in 32 bits, so a 33rd row has no bit and is left out. With every bit set,
// no gift remains and the last row, index 31, heads the list, followed by index 0.
TEST(LevelGifts, OnlyTheFirst32RowsTakePartAndEveryBitSetPutsTheLastOnTop) {
    CsvManager tables;
    std::string csv = "c\r\nt\r\nID,Lv\r\n";
    // 33 rows, one more than there are bits, with levels 2 to 66.
    for (int i = 1; i <= 33; ++i) csv += std::to_string(i) + "," + std::to_string(i * 2) + "\r\n";
    tables.analysisCsv("Upgrade", csv);
    testsupport::LogCapture logs;
    const auto all = LevelAwardScreenMediator::gifts(tables, 0xFFFFFFFFu);
    EXPECT_TRUE(all.isNoAward);
    ASSERT_EQ(all.list.size(), 32u);
    EXPECT_EQ(all.list.front().index, 31);
    EXPECT_EQ(all.list[1].index, 0);
    // Bits 0 to 2 are set, so the first unclaimed row is index 3.
    const auto some = LevelAwardScreenMediator::gifts(tables, 7u);
    EXPECT_FALSE(some.isNoAward);
    EXPECT_EQ(some.list.front().index, 3);
    // The surplus row is reported once in all, although the list was built twice under this
    // capture.
    EXPECT_EQ(logs.count("Csv", "only the first 32"), 1u);
}
