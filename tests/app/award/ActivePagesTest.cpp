// The gold fortune, the refund wheel and the stamina gift, each against the development
// server: what the page shows from the player state, what a press sends or offers instead,
// and what the page shows once the server's pushes and reply have come.
#include <cmath>
#include <numbers>

#include "AwardHarness.h"
#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreen.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreen.h"
#include "game/model/csvData/Dazhuanpan.h"
#include "runtime/console/Console.h"

using namespace game;
using awardtest::at;
using awardtest::Claim;

namespace {

// The fixture for the page tests, which log in a changed player, show a page, press or tap its
// button and compare what is drawn with the state the server pushed. Player, server and clock are
// set up by the base harness before the page opens. The tests of plain calculations on the wheel
// stand outside the fixture and need no login.
class ActivePages : public awardtest::AwardHarness {
public:
    // The page's state as one value, so a single comparison covers the labels and the button and a
    // failure prints them together.
    struct Fortune {
        std::string coins, price, left;
        bool enabled;
        bool operator==(const Fortune&) const = default;
    };
    Fortune fortune() {
        auto* s = active<ZhaocaiScreen>();
        return Fortune{text(s, "labei_money"), text(s, "label_gold"), text(s, "label_lastTime"),
                s && s->useButton() && s->useButton()->isEnabled()};
    }
};

// Lets a failed comparison print a readable line such as "50000 for 10, left 3 / 3". It sits in
// the type's own namespace, where the test library's lookup finds it.
std::ostream& operator<<(std::ostream& os, const ActivePages::Fortune& f) {
    return os << f.coins << " for " << f.price << ", left " << f.left << (f.enabled ? "" : ", disabled");
}

}  // namespace

// The price rises by 10 with each use already made: 10, 20, 30, and 40 for the fourth. The label
// shows the next use's price, and the rest is the allowance of 3 minus the uses.
TEST_F(ActivePages, TheGoldFortunePricesEachUseByTheUsesMadeAndCountsThemDown) {
    logInAs([](devserver::LoginSync& p) {
        p.avatar.dwPlayerLevel = 40;
        p.avatar.dwAddMoneyActive = 0;
        p.accountInfo.dwVIPLevel = 1;  // Lucky 3
        // 60 is exactly 10 + 20 + 30, so the three uses bring the diamonds to zero and the last
        // one tests the equal case.
        p.accountInfo.dwGold = 60;
    });
    ASSERT_NE(show<ZhaocaiScreen>(), nullptr);
    EXPECT_EQ(fortune(), (Fortune{"50000", "10", "3 / 3", true}));
    // Taken after login, so the gain is measured against whatever the sample player owns.
    const std::int32_t coins = user().AvatarInfo->dwMoney;
    // Each round waits for the pushed use count before the next press; otherwise a second tap
    // could come while the first is still unanswered.
    for (int use = 1; use <= 2; ++use)
        press(active<ZhaocaiScreen>()->useButton(), [&] { return user().AvatarInfo->dwAddMoneyActive == use; });
    EXPECT_EQ(fortune(), (Fortune{"50000", "30", "1 / 3", true}));
    EXPECT_EQ(user().AvatarInfo->dwMoney, coins + 2 * 50000);
    EXPECT_EQ(user().AccountInfo->dwGold, 60 - 10 - 20);
    // Exactly the price left: the third use goes out and uses up the page.
    press(active<ZhaocaiScreen>()->useButton(), [&] { return user().AvatarInfo->dwAddMoneyActive == 3; });
    // The label still moves on to the fourth price of 40, although no use is left and the button
    // is off.
    EXPECT_EQ(fortune(), (Fortune{"50000", "40", "0 / 3", false}));
    EXPECT_EQ(user().AccountInfo->dwGold, 0);
}

// One use is made, so the next costs 20, and 19 diamonds are one short. The button is still
// tapped; the shortage shows as an offer, not as a disabled button.
TEST_F(ActivePages, DiamondsShortOfThePriceOfferTheRechargeAndSendNothing) {
    logInAs([](devserver::LoginSync& p) {
        p.avatar.dwAddMoneyActive = 1;  // the next use costs 20
        p.accountInfo.dwVIPLevel = 1;
        p.accountInfo.dwGold = 19;
    });
    ASSERT_NE(show<ZhaocaiScreen>(), nullptr);
    tap(*active<ZhaocaiScreen>()->useButton());
    ASSERT_TRUE(within(1000, [&] { return dialog<YesOrNoDialog>() != nullptr; }));
    EXPECT_EQ(dialog<YesOrNoDialog>()->headField()->text(), "前往充值");
    // Gives a request, had one gone out, time to be answered; without this wait the unchanged
    // values below would prove little.
    settle(200);
    EXPECT_EQ(user().AvatarInfo->dwAddMoneyActive, 1);
    EXPECT_EQ(user().AccountInfo->dwGold, 19);
}

// Four uses against an allowance of three give 3 - 4 = -1. The rest is shown as it is, not held at
// zero, and the price goes on to 50.
TEST_F(ActivePages, UsesBeyondTheVipRowsLuckyDisableTheButtonAndShowTheNegativeRest) {
    logInAs([](devserver::LoginSync& p) {
        p.avatar.dwPlayerLevel = 1;
        p.avatar.dwAddMoneyActive = 4;
        p.accountInfo.dwVIPLevel = 1;
    });
    ASSERT_NE(show<ZhaocaiScreen>(), nullptr);
    EXPECT_EQ(fortune(), (Fortune{"30500", "50", "-1 / 3", false}));
}

// Ten slots share a circle, 36 degrees each, after four whole turns. Slot 9 thus ends at 4 * 360 +
// 324 = 1764 degrees; the function returns radians.
TEST(WheelPage, APointerEndsFourTurnsAndItsSlotsTenthsClockwise) {
    const double turn = 2 * std::numbers::pi;
    struct Case {
        int index;
        double degreesPastTurns;
    };
    for (const Case c : {Case{0, 0}, Case{1, 36}, Case{9, 324}}) {
        const double a = TurntableScreen::angleOf(c.index);
        // The small addition keeps rounding from turning a quotient just below 4 into 3, which
        // matters for slot 0, where the angle is exactly four turns.
        EXPECT_EQ(std::floor(a / turn + 1e-9), 4) << c.index;
        EXPECT_NEAR(std::fmod(a, turn) * 180 / std::numbers::pi, c.degreesPastTurns, 1e-9) << c.index;
    }
}

// Trailing zeros go, and the point with them when nothing follows: 150 gives "1.5" and 200 gives
// "2". The 5 checks that the zero between point and digit stays.
TEST(WheelPage, AMultipleInHundredthsShowsAsItsShortestDecimal) {
    const std::pair<std::int32_t, const char*> cases[] = {{125, "1.25"}, {150, "1.5"}, {200, "2"}, {120, "1.2"}, {5, "0.05"}};
    for (auto [times, shown] : cases) EXPECT_EQ(TurntableScreen::multipleText(times), shown) << times;
}

// The order matters here: the push brings the multiple and disables the button, the pointer turns,
// and only then does the dialog open. A multiple of 0 in the player state means no spin yet.
TEST_F(ActivePages, ASpinTurnsThePointerToTheDrawnSlotAndThenTellsItsMultiple) {
    logInAs([](devserver::LoginSync& p) {
        p.accountInfo.dwCountConsumption = 600;
        p.accountInfo.dwRestitutionMultiplying = 0;
    });
    auto* wheel = show<TurntableScreen>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->spinButton()->isEnabled());
    press(wheel->spinButton(), [&] { return user().AccountInfo->dwRestitutionMultiplying != 0; });
    EXPECT_FALSE(wheel->spinButton()->isEnabled());
    EXPECT_EQ(dialog<PromptDialog>(), nullptr) << "the dialog waits for the pointer";
    // The wait has to cover the whole turn of the pointer, hence far longer than for a dialog
    // opened by a tap.
    ASSERT_TRUE(within(3500, [&] { return dialog<PromptDialog>() != nullptr; }));
    // The server drew the slot whose multiple it pushed; the pointer stands on it.
    const std::int32_t times = user().AccountInfo->dwRestitutionMultiplying;
    const auto& rows = *tables().getTargetArr<Dazhuanpan>();
    int index = -1;
    // The push carries a multiple, not a slot, so the slot is found from the table; the index test
    // keeps the first row if several share the multiple.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Times() == times && index < 0) index = int(i);
    ASSERT_GE(index, 0);
    // The rotation is compared with the full angle, four turns included, so a pointer that jumped
    // to the slot without turning would fail.
    EXPECT_NEAR(wheel->pointer()->rotation(), TurntableScreen::angleOf(index), 1e-4);
    const std::string m = TurntableScreen::multipleText(times);
    EXPECT_EQ(dialog<PromptDialog>()->headField()->text(), "恭喜");
    EXPECT_EQ(dialog<PromptDialog>()->containField()->text(),
              "恭喜你获得" + m + "倍返还，下次测试时将按本次测试中您累计充值金额的" + m + "倍进行返还。");
}

// The button stays enabled without a recharge, and the tap leads to the offer. The pointer still
// at 0 shows that no spin began.
TEST_F(ActivePages, WithoutARechargeTheWheelOffersOneAndAfterASpinItStaysDisabled) {
    logInAs([](devserver::LoginSync& p) { p.accountInfo.dwCountConsumption = 0; });
    auto* wheel = show<TurntableScreen>();
    ASSERT_NE(wheel, nullptr);
    tap(*wheel->spinButton());
    ASSERT_TRUE(within(1000, [&] { return dialog<YesOrNoDialog>() != nullptr; }));
    EXPECT_EQ(dialog<YesOrNoDialog>()->containField()->text(), "主人，充值任意金额就能参与返还活动，是否进行充值？");
    EXPECT_FLOAT_EQ(wheel->pointer()->rotation(), 0);
}

// The multiple is already there at login, so the page has to read it while being built; no push
// arrives later to switch the button off.
TEST_F(ActivePages, AWheelBuiltAfterASpinHasItsButtonDisabled) {
    logInAs([](devserver::LoginSync& p) {
        p.accountInfo.dwCountConsumption = 600;
        p.accountInfo.dwRestitutionMultiplying = 150;
    });
    auto* wheel = show<TurntableScreen>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->spinButton()->isEnabled());
}

#ifdef DEV_CONSOLE
TEST_F(ActivePages, TheTestersSlotTurnsAsAReplyWouldAndASlotOfNoRowTurnsNothing) {
    // An empty edit leaves the sample player as it is.
    logInAs({});
    auto* wheel = show<TurntableScreen>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(rt::Console::instance());
    rt::Console::instance()->execute("/setID 99");
    // As long as the wait for a real spin's dialog, so a turn wrongly started would have ended and
    // shown itself by now.
    pass(3500);
    EXPECT_FLOAT_EQ(wheel->pointer()->rotation(), 0);
    EXPECT_EQ(dialog<PromptDialog>(), nullptr);
    EXPECT_TRUE(logs.contains("Csv", "Dazhuanpan has no slot 99"));
    rt::Console::instance()->execute("/setID 2");  // the second row, 150
    ASSERT_TRUE(within(3500, [&] { return dialog<PromptDialog>() != nullptr; }));
    // The command counts slots from 1 and the angle from 0, so slot 2 stands at index 1, four
    // turns plus 36 degrees.
    EXPECT_NEAR(wheel->pointer()->rotation(), TurntableScreen::angleOf(1), 1e-4);
    EXPECT_NE(dialog<PromptDialog>()->containField()->text().find("获得1.5倍返还"), std::string::npos);
}
#endif

// Midday opens at 12:00 and is closed again at 14:00, with 11:59 and 13:59 testing the minutes
// around those edges. One flag serves both gifts: at 18:30 a set flag marks the evening button as
// claimed, while the midday one keeps its plain label.
TEST_F(ActivePages, TheStaminaButtonsFollowTheLocalHourAndTheGiftFlag) {
    logInAs({});
    struct Case {
        std::int64_t time;
        std::int32_t flag;
        Claim midday, evening;
    };
    const Claim off{"领 取", false, false};
    const Case cases[] = {
        {at(11, 59), 0, off, off},
        {at(14), 0, off, off},
        {at(12), 0, {"领 取", true, false}, off},
        {at(13, 59), 1, {"已领取", false, false}, off},
        {at(18, 30), 1, off, {"已领取", false, false}},
        {at(19, 10), 0, off, {"领 取", true, false}},
    };
    for (const auto& c : cases) {
        // Clock and flag are set before the page is shown again, since the new showing draws its
        // buttons from them. The flag is written straight into the client's state, with no claim
        // made.
        setTime(c.time);
        user().AvatarInfo->dwAddPowerActive = c.flag;
        auto* page = showAgain<StengthAwardScreen>();
        ASSERT_NE(page, nullptr);
        // Label and enabled state are compared one by one; the glow is left out of the comparison.
        EXPECT_EQ(claimOf(page->middayButton()).label, c.midday.label) << c.time;
        EXPECT_EQ(claimOf(page->middayButton()).enabled, c.midday.enabled) << c.time;
        EXPECT_EQ(claimOf(page->eveningButton()).label, c.evening.label) << c.time;
        EXPECT_EQ(claimOf(page->eveningButton()).enabled, c.evening.enabled) << c.time;
        EXPECT_EQ(text(page, "label_strength"), "8点");
    }
}

TEST_F(ActivePages, AClaimInsideTheMiddayWindowGivesEightStaminaAndMarksTheGiftTaken) {
    // Set before the login, which takes the player's time and day count from this clock and hands
    // the same clock to the server. The call after login brings the client's clock to the same
    // moment.
    serverNow = at(12, 30);
    logInAs([](devserver::LoginSync& p) { p.avatar.dwAddPowerActive = 0; });
    setTime(at(12, 30));
    auto* page = showAgain<StengthAwardScreen>();
    ASSERT_NE(page, nullptr);
    // The gain of 8 is checked against the stamina held just before the press.
    const std::int32_t power = user().AvatarInfo->dwPower;
    press(page->middayButton(), [&] { return user().AvatarInfo->dwAddPowerActive == 1; });
    // The pushed flag can arrive before the page redraws its button, so the label gets a wait of
    // its own.
    ASSERT_TRUE(within(500, [&] { return page->middayButton()->label() == "已领取"; }));
    EXPECT_FALSE(page->middayButton()->isEnabled());
    EXPECT_EQ(user().AvatarInfo->dwPower, power + 8);
    // Other messages may be on show too, so the whole list is searched until the time runs out.
    EXPECT_TRUE(within(500, [&] {
        for (const auto& t : toasts())
            if (t == "主人，成功领取了8体力，快去战斗吧！") return true;
        return false;
    }));
}
