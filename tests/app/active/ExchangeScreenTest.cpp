// The exchange pages: what a row shows and allows (claims left, the button and its label),
// the month card's days, the header's countdown on the device calendar, the first recharge
// leading to the shop, and a claim through the development server.
#include "ActiveHarness.h"
#include "game/components/FendraButton.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Operation.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/TextField.h"
#include "support/LogCapture.h"

using namespace game;
using Row = ExchangeScreen::RowState;

namespace {

// Rows of the Exchange table as the tests need them: ID, Operation, Type, cost, claims allowed.
const char* kRows =
    "ID,OperaitonID,兑换条件类型,单次兑换值,兑换内容,奖励数量,可兑换次数,兑换次数重置时间,描述,活动条件图标\r\n"
    "int,int,int,string,string,string,int,int,string,string\r\n"
    "ID,OperaitonID,Type,Consumption,Content,Number,NumberOf,ResetTime,Description,icon\r\n"
    "1,1020,2,60,90002,1,0,0,d,i\r\n"      // no limit, a progress cost
    "2,1020,1,40001~10,90002,1,0,0,d,i\r\n"  // no limit, an item cost
    "3,1020,2,60,90002,1,3,0,d,i\r\n"      // three claims
    "4,1002,2,60,90002,1,1,0,d,i\r\n"      // the first recharge
    "5,1011,2,1,90002,1,30,0,d,i\r\n"      // the month card
    "6,1020,1,40001,90002,1,1,0,d,i\r\n";  // a cost without its count

// Only the last of the four values varies: the count the record carries, which rowState reads as
// claims made or, for a row without a limit, as a claim waiting. The ID stays 0 because these
// records are handed to rowState directly and not looked up.
SExchangeInfoToClient rec(std::int32_t made) { return devserver::record<SExchangeInfoToClient>({0, 1, 0, made}); }

class Exchanges : public activetest::ActiveHarness {
protected:
    // The list is laid out before the jump, after it and on each poll, and the page is looked up
    // afresh each time, so a screen that appears only during a layout is still found. The result
    // is null when the hub does not open or the operation has no exchange page; callers assert on
    // that.
    ExchangeScreen* page(std::int32_t operation) {
        auto* hub = openHub();
        if (!hub) return nullptr;
        layOut(hub->pageList());
        hub->gotoScreenByOperaitonID(operation);
        layOut(hub->pageList());
        ExchangeScreen* found = nullptr;
        EXPECT_TRUE(within(1000, [&] {
            layOut(hub->pageList());
            for (const auto& p : hub->pages())
                if (p->operaiton && p->operaiton->ID() == operation) found = dynamic_cast<ExchangeScreen*>(p->screen.get());
            return found && found->isInitialized();
        }));
        if (found) layOut(found->list());
        return found;
    }
    // Buttons come in row order. A row without a renderer or without a FendraButton named Btn_dh
    // is left out, so the size can be smaller than the number of rows. The layout comes first
    // because the renderers are asked for right after it.
    std::vector<FendraButton*> claimButtons(ExchangeScreen& page) {
        std::vector<FendraButton*> out;
        layOut(page.list());
        for (int i = 0; i < page.list()->dataProvider()->length(); ++i)
            if (auto* r = page.list()->rendererForIndex(i)) {
                if (auto* b = dynamic_cast<FendraButton*>(part(r, "Btn_dh"))) out.push_back(b);
            }
        return out;
    }
    // "(none)" keeps a missing field apart from one that is there but empty.
    std::string text(rt::DisplayObject* in, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(part(in, name));
        return t ? t->text() : std::string("(none)");
    }
};

}  // namespace

// rowState gets all it needs as arguments, so no login or page is involved. The operation is
// passed apart from the row, which lets row 1, listed under 1020, also be judged as if it stood on
// page 1008.
TEST(ExchangeRows, ClaimsLeftTheButtonAndItsLabelFollowTheRowAndItsRecord) {
    CsvManager tables;
    tables.init();
    tables.analysisCsv("Exchange", kRows);
    ASSERT_NE(tables.getTargetArr<Exchange>(), nullptr);
    auto row = [&](std::int32_t id) { return tables.getAppointData<Exchange, "ID">(CsvValue(id)); };
    // Five claims exceed the limit of three on row 3, so that case shows that 3 - 5 is displayed
    // as "0" and not as -2.
    const SExchangeInfoToClient none = rec(0), one = rec(1), five = rec(5);
    // The have and need pair is the progress or the item count against its cost. The days matter
    // for the month card, and recharged decides between "充值" and "领取" on the first recharge.
    struct Case {
        const char* what;
        std::int32_t id;
        const SExchangeInfoToClient* record;
        std::int32_t operation;
        std::int64_t have, need;
        std::int32_t days, recharged;
        Row shown;
    };
    // A limited row shows allowed minus made: 3 - 1 gives "2". With no limit the text is "无限", and
    // the button then depends on the cost type: an item cost needs have >= need (10 of 10 yes, 9
    // of 10 no), while a progress cost needs a claim waiting in the record, even at 60 of 60. A
    // null record counts as no claims made.
    const Case cases[] = {
        {"no limit, progress met, nothing to claim", 1, &none, 1020, 60, 60, 0, 1, {"无限", false, false, {}}},
        {"no limit, a claim waiting", 1, &one, 1020, 60, 60, 0, 1, {"无限", true, false, {}}},
        {"no limit, a claim waiting on the daily page", 1, &one, 1008, 60, 60, 0, 1, {"无限", true, true, "领取"}},
        {"no limit, an item cost held", 2, &none, 1020, 10, 10, 0, 1, {"无限", true, false, {}}},
        {"no limit, an item cost short", 2, &none, 1020, 9, 10, 0, 1, {"无限", false, false, {}}},
        {"3 allowed, 5 made", 3, &five, 1020, 60, 60, 0, 1, {"0", false, false, {}}},
        {"3 allowed, 1 made", 3, &one, 1020, 60, 60, 0, 1, {"2", true, false, {}}},
        {"first recharge never recharged", 4, &none, 1002, 0, 60, 0, 0, {"1", true, false, "充值"}},
        {"first recharge after a recharge", 4, &none, 1002, 60, 60, 0, 60, {"1", true, false, "领取"}},
        {"month card ended", 5, &none, 1011, 1, 1, 0, 1, {"30", false, false, "领取"}},
        {"month card running", 5, &none, 1011, 1, 1, 3, 1, {"30", true, false, "领取"}},
        {"no record", 3, nullptr, 1020, 60, 60, 0, 1, {"3", false, false, {}}},
        {"no record, first recharge never recharged", 4, nullptr, 1002, 0, 60, 0, 0, {"1", true, false, "充值"}},
    };
    for (const auto& c : cases) {
        // The row is checked before it is dereferenced below; a mistyped ID in a case would
        // otherwise crash the whole test program.
        ASSERT_NE(row(c.id), nullptr) << c.what;
        EXPECT_EQ(ExchangeScreen::rowState(*row(c.id), c.record, c.operation, c.have, c.need, c.days, c.recharged), c.shown)
            << c.what;
    }
}

TEST(ExchangeRows, ACostWithoutItsCountIsZeroWithOneCsvLine) {
    CsvManager tables;
    tables.init();
    tables.analysisCsv("Exchange", kRows);
    ASSERT_NE(tables.getTargetArr<Exchange>(), nullptr);
    // The capture begins after the table is parsed, so the count below concerns the cost call and
    // not the parsing.
    testsupport::LogCapture log;
    const auto [item, count] = ExchangeScreen::cost(*tables.getAppointData<Exchange, "ID">(CsvValue(6)));
    EXPECT_EQ(item, 40001);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(log.count("Csv"), 1);
    // The well-formed cost "40001~10" splits at the tilde into item 40001 and count 10. It is read
    // after the log count, so it has no part in that check.
    EXPECT_EQ(ExchangeScreen::cost(*tables.getAppointData<Exchange, "ID">(CsvValue(2))), (std::pair<std::int32_t, std::int64_t>(40001, 10)));
}

// Whole days are counted and the rest is dropped: 86400 * 3 / 2 is a day and a half and gives 1.
// An end one hour before midnight gives 0, not a negative number, and exactly ten days give 10.
TEST(ExchangeRows, MonthCardDaysCountWholeDaysFromTodaysMidnight) {
    const std::int64_t midnight = 1767225600;
    EXPECT_EQ(ExchangeScreen::monthDays(std::int32_t(midnight + 86400 * 3 / 2), midnight), 1);
    EXPECT_EQ(ExchangeScreen::monthDays(std::int32_t(midnight - 3600), midnight), 0);
    EXPECT_EQ(ExchangeScreen::monthDays(std::int32_t(midnight + 86400 * 10), midnight), 10);
}

// 90061 is 86400 + 3600 + 60 + 1, so each part of the label is 1 and a mix-up in the division or
// the zero padding would show.
TEST_F(Exchanges, ADatedWindowEndingIn90061SecondsCountsDownFromOneDayOneHourOneMinuteOneSecond) {
    // Operation 1009 opens 2014-06-01 20:30 (device calendar, UTC here) for seven days.
    constexpr std::int32_t kEnd = 1402259400;
    // The second argument sets the login clock inside the seven-day window, 90061 seconds before
    // its end.
    logInAs([](devserver::LoginSync& p) { p.exchanges = {devserver::record<SExchangeInfoToClient>({100901, 1, 3, 0})}; },
            kEnd - 90061);
    auto* shown = page(1009);
    ASSERT_NE(shown, nullptr);
    // The clock set again on the turn the page fills, so no game time has passed.
    TimeLabel::setServerTime(kEnd - 90061);
    // Filling the page again makes the header start from the clock just set; the waits in page()
    // have already used up some game time.
    shown->setOperaiton();
    EXPECT_EQ(text(shown, "label_time"), "1天 01:01:01");
    // One second of game time takes the last part from 01 to 00 and leaves the day, hour and
    // minute as they were.
    pass(1000);
    EXPECT_EQ(text(shown, "label_time"), "1天 01:01:00");
    EXPECT_EQ(text(shown, "label_Description"), "连续登录领取钻石");
}

// With nothing recharged the button is enabled although the row's condition is not met, because it
// leads to the shop and sends no claim. The header reads "永久" here where a dated operation has its
// countdown.
TEST_F(Exchanges, TheFirstRechargeNeverRechargedLeadsToTheShopsRechargeTab) {
    logInAs([](devserver::LoginSync& p) {
        p.accountInfo.dwCountConsumption = 0;
        p.exchanges = {devserver::record<SExchangeInfoToClient>({100201, 1, 0, 0})};
    });
    auto* shown = page(1002);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(shown, "label_time"), "永久");
    auto buttons = claimButtons(*shown);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->label(), "充值");
    EXPECT_TRUE(buttons[0]->isEnabled());
    tap(*buttons[0]);
    EXPECT_TRUE(within(2000, [&] { return active<ShopScreen>() != nullptr; }));
}

// The start value of 10 makes the reward visible as a change: the claim brings the gold to 60.
TEST_F(Exchanges, AClaimGoesOutAndThePageShowsTheServersPushedRecord) {
    logInAs([](devserver::LoginSync& p) {
        p.exchanges = {devserver::record<SExchangeInfoToClient>({100901, 1, 3, 0})};
        p.accountInfo.dwGold = 10;
    });
    auto* shown = page(1009);
    ASSERT_NE(shown, nullptr);
    auto buttons = claimButtons(*shown);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->label(), "领取");
    ASSERT_TRUE(buttons[0]->isEnabled());
    tap(*buttons[0]);
    ASSERT_TRUE(untilReal([&] { return user().AccountInfo->dwGold == 60; }));
    ASSERT_TRUE(within(500, [&] {
        // The buttons are fetched again on each poll, as the pushed record may have the list draw
        // its row anew and the earlier pointer need not be the button now shown.
        auto again = claimButtons(*shown);
        return again.size() == 1 && !again[0]->isEnabled();
    }));
    // The -1 stands for a missing record, so a failure tells that apart from a record that still
    // says 0 claims.
    EXPECT_EQ(user().getSExchangeInfoToClient(100901) ? user().getSExchangeInfoToClient(100901)->dwNumberOf : -1, 1);
}
