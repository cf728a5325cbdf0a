// The arena, treasure plunder and exploration screens on the development tree, in the real
// client logged in at a scripted gateway on a manual clock: what each row and button shows
// and what goes to the gateway when they are pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/battle/BattleHarness.h"
#include "game/command/system/BuySysSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/PlunderedScreen/PlunderedScreen.h"
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "game/ui/Screen/RoberScreen/RoberScreen.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace {

using namespace battletest;
using AvatarField = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using PvpList = GatewayClienAndGamePVP_Clien2GamePVPList;
using PvpListRes = GatewayClienAndGamePVP_Game2ClienPVPList;
using AtkInfoAsk = GatewayClienAndGamePVP_Clien2GamePVPAtkInfo;
using Targets = GatewayClienAndGameBattle_Clien2GameCheckBebris;
using TargetsRes = GatewayClienAndGameBattle_Game2ClienCheckBebris;
using UpdateBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;

// The plunder tests work on this treasure and this fragment. enter() gives the player two pieces,
// so one more completes the treasure.
constexpr std::int32_t kTreasure = 2001, kFragment = 42001;  // needs 3 fragments

// A test calls enter() once, then open() for a screen, and from there plays the server itself: it
// waits for a request to reach the gateway, pushes the answer and checks what the screen shows.
// Purchases are seen through the signal's kinds gathered in bought, not through the gateway.
class AdventureScreens : public BattleHarness {
protected:
    // The change runs last, so a test can override any default set here, such as the 15 plunder
    // tries, the 5 exploration tries or VIP 1. Fatal assertions in a helper only end the helper,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void enter(const std::function<void(LoginSync&)>& change = nullptr) {
        auto sync = LoginSync::sample(kMe, "甲");
        sync.avatar.dwPlayerLevel = 30;
        sync.avatar.dwGrabSurplus = 15;
        sync.avatar.dwDescoverySurplus = 5;
        sync.accountInfo.dwVIPLevel = 1;
        sync.fragments = {SBebrisInfoToClient{}};
        sync.fragments[0].dwBebrisID = kFragment;
        sync.fragments[0].dwNum = 2;
        if (change) change(sync);
        // Drawn without pixels: lists make their rows as they are drawn.
        engine.setBackend(&quiet);
        runFrames();
        ASSERT_NO_FATAL_FAILURE(login(sync, Ui::Real));
        // Only the kind of each purchase request is kept. The listener captures the fixture, and
        // the connection is held as a member for as long as the fixture lives.
        buys = injector().getInstance<BuySysSignal>().add([this](const std::string& kind, const BuySysSignal::Info&) { bought.push_back(kind); });
    }
    // Gives null if the screen has not become active after 5000 ms of game time. The result of the
    // wait itself is dropped, so callers must assert on the pointer.
    template <class S>
    S* open() {
        uim().ChangeUI<S>();
        S* s = nullptr;
        within(5000, [&] { return (s = active<S>()) && s->isInitialized(); });
        return s;
    }
    // Changes one avatar field the way the server does and returns once the user data hold the new
    // value, so the checks that follow do not race the message. The field must be one that
    // avatarValue knows, or the wait cannot succeed.
    void avatar(int field, std::int32_t value) {
        gateway.push(AvatarField::SNew(kMe, std::int32_t(field), value));
        ASSERT_TRUE(untilReal([&] { return userData().AvatarInfo && avatarValue(field) == value; }));
    }
    std::int32_t avatarValue(int field) {
        const auto& a = *userData().AvatarInfo;
        switch (field) {
            case SAvatarInfoToClient::ID_dwPVPCount: return a.dwPVPCount;
            case SAvatarInfoToClient::ID_dwGrabSurplus: return a.dwGrabSurplus;
            case SAvatarInfoToClient::ID_dwDescoverySurplus: return a.dwDescoverySurplus;
            case SAvatarInfoToClient::ID_dwBuyPVPCount: return a.dwBuyPVPCount;
            // An unlisted field reads as -1. A test that pushes another field needs its own case
            // above.
            default: return -1;
        }
    }
    // False for a child that is missing as well as for one that is hidden.
    static bool shown(KiroSprite& row, const char* name) {
        auto* o = row.getChild<rt::DisplayObject>(name);
        return o && o->visible();
    }
    static std::string text(KiroSprite& row, const char* name) {
        auto* t = row.getTextField(name);
        return t ? t->text() : std::string("<none>");
    }
    // The engine holds a plain pointer to quiet, a member of this fixture. It is taken back here,
    // before the fixture's members are destroyed.
    void TearDown() override { engine.setBackend(nullptr); }
    // Lets the rows draw, then taps the first shown button of that name.
    bool tapShown(const std::string& name) {
        rt::DisplayObject* b = nullptr;
        // Rows are made as they are drawn, so the button may take some frames to appear; it is
        // looked for again for up to 1000 ms. False means that it never showed and nothing was
        // tapped.
        if (!within(1000, [&] { return (b = find(name)) != nullptr; })) return false;
        tap(*b);
        settle();
        return true;
    }
    // The purchase command's offer is a modal dialog over the screen: its no takes it away.
    void decline() {
        // Takes the last dialog in the pop-up list, and does nothing but settle when there is
        // none.
        YesOrNoDialog* last = nullptr;
        for (auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<YesOrNoDialog*>(p.get())) last = d;
        if (last && last->noBtn()) tap(*last->noBtn());
        settle();
    }
    std::vector<std::string> bought;
    rt::Connection buys;
    rt::HeadlessRenderBackend quiet{false};
};

// ---- Arena

SOfflinePlayerInfoPvpToClient opponent(std::int32_t rank) {
    // The rank is also part of the account ID, so each opponent has its own and the ID in a
    // request tells which row was pressed.
    SOfflinePlayerInfoPvpToClient o;
    o.llAccountID = Uint64(9, std::uint32_t(rank));
    o.szPlayerName = "对手" + std::to_string(rank);
    o.dwLevel = 20;
    o.dwPVPScore = rank;
    o.dwFirstHeroID = 9001;
    return o;
}

// At rank 20, places 15 to 19 are within five and 11 to 14 lie outside the first ten, while 10 is
// neither and can only be looked at. At rank 8 only 3 to 7 are left. Ranks below the player's own
// are never challengeable.
TEST_F(AdventureScreens, ArenaRowsCanBeChallengedWithinFivePlacesAboveOrOutsideTheFirstTen) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        std::int32_t m;
        std::set<std::int32_t> challengeable;
    };
    const Case cases[] = {
        {20, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {8, {3, 4, 5, 6, 7}},
    };
    // Counts the list requests over both rounds, since the gateway keeps those of the first round
    // when the second begins.
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("m = " + std::to_string(c.m));
        // Leaving for another screen first makes the next open() a real change, so the arena is
        // entered again and sends a new request.
        uim().ChangeUI<IndexScreen>();
        auto* pvp = open<PvpScreen>();
        ASSERT_NE(pvp, nullptr);
        ASSERT_TRUE(untilReal([&] { return gateway.count<PvpList>() == asked + 1; }));
        EXPECT_EQ(gateway.received<PvpList>(asked)->Type, 1);
        ++asked;
        std::vector<SOfflinePlayerInfoPvpToClient> rows;
        // The rows go out from the lowest place to the highest and without the player's own, so
        // the checks below show that the screen both sorts them and adds the own row. For m = 20
        // that is 22 rows sent and 23 shown.
        for (std::int32_t r = c.m + 3; r >= 1; --r)
            if (r != c.m) rows.push_back(opponent(r));
        gateway.push(PvpListRes::SNew(kMe, c.m, std::int32_t(2), rows));
        ASSERT_TRUE(untilReal([&] { return pvp->rows().size() == rows.size() + 1; }));
        EXPECT_EQ(pvp->MyPVPSocer, c.m);
        for (std::size_t i = 0; i < pvp->rows().size(); ++i) {
            const auto& row = pvp->rows()[i];
            EXPECT_EQ(row.dwPVPScore, std::int32_t(i + 1)) << "sorted by rank, the own row among them";
            // The row is drawn from its data and not taken from the list, so places outside the
            // visible page are checked too.
            auto drawn = pvp->rowSprite(row, "spr_pvpRow");
            const bool own = row.dwPVPScore == c.m;
            SCOPED_TRACE("rank " + std::to_string(row.dwPVPScore));
            EXPECT_EQ(shown(*drawn, "Btn_tz"), c.challengeable.count(row.dwPVPScore) == 1);
            // An opponent's row has exactly one of the two buttons, Btn_tz or Btn_ck; the own row
            // has neither.
            EXPECT_EQ(shown(*drawn, "Btn_ck"), !own && !c.challengeable.count(row.dwPVPScore));
            EXPECT_EQ(shown(*drawn, "i_jian"), !own);
            EXPECT_EQ(text(*drawn, "heronum"), std::to_string(row.dwPVPScore));
        }
        // The displayed rank stops at 10000: 12345 is drawn as "10000".
        EXPECT_EQ(text(*pvp->rowSprite(opponent(12345), "spr_pvpRow"), "heronum"), "10000");
    }
}

// The arena opens at its last page: the own row (rank 120) is in view among the three below
// it, the top (108) is not.
TEST_F(AdventureScreens, TheArenaOpensAtItsLastPageWithTheOwnRowInView) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* pvp = open<PvpScreen>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_TRUE(untilReal([&] { return gateway.count<PvpList>() == 1; }));
    std::vector<SOfflinePlayerInfoPvpToClient> rows;
    // Fifteen opponents are sent and the own row makes sixteen. Sorted from 108, rank 120 lands at
    // index 12 and rank 123 at index 15, the indices used below.
    for (std::int32_t r = 108; r <= 123; ++r)
        if (r != 120) rows.push_back(opponent(r));
    gateway.push(PvpListRes::SNew(kMe, std::int32_t(120), std::int32_t(0), rows));
    ASSERT_TRUE(untilReal([&] { return pvp->rows().size() == rows.size() + 1; }));
    // The condition is never true, so this just lets 200 ms of game time pass for the list to lay
    // out and scroll.
    within(200, [] { return false; });
    FendraList* list = pvp->list();
    ASSERT_NE(list, nullptr);
    const rt::Rectangle view = list->getBounds(nullptr);
    // A row counts as in view only when it lies wholly inside the list, with half a pixel allowed
    // for rounding. A row without a renderer, as one far outside the page may be, counts as out of
    // view.
    auto inView = [&](int index) {
        auto* r = list->rendererForIndex(index);
        if (!r || !r->visible()) return false;
        const rt::Rectangle b = r->getBounds(nullptr);
        return b.y >= view.y - 0.5f && b.y + b.height <= view.y + view.height + 0.5f;
    };
    // If all the rows fitted on one page, there would be nothing to scroll and the checks below
    // would prove nothing about the opening position.
    ASSERT_GT(list->maxVerticalScrollPosition(), 0.f) << "more rows than a page";
    ASSERT_EQ(pvp->rows()[12].dwPVPScore, 120);
    EXPECT_TRUE(inView(12)) << "the own row";
    EXPECT_TRUE(inView(15)) << "the last row";
    EXPECT_FALSE(inView(0)) << "rank 108";
}

TEST_F(AdventureScreens, ArenaChallengeSendsTheLineUpRequestOrAsksForAPurchaseOnceFifteenAreUsed) {
    // The field counts fights used, not fights left: 14 of 15 used shows "1" on the label.
    ASSERT_NO_FATAL_FAILURE(enter([](LoginSync& s) { s.avatar.dwPVPCount = 14; }));
    auto* pvp = open<PvpScreen>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_TRUE(untilReal([&] { return gateway.count<PvpList>() == 1; }));
    // Beside the own rank 20, only 18 can be challenged, as 25 lies below it. The single Btn_tz on
    // the screen is therefore the one of rank 18.
    gateway.push(PvpListRes::SNew(kMe, std::int32_t(20), std::int32_t(0), std::vector{opponent(18), opponent(25)}));
    ASSERT_TRUE(untilReal([&] { return pvp->rows().size() == 3; }));
    EXPECT_EQ(pvp->countLabel()->text(), "1");
    // VIP 1 may buy one fight a day.
    struct Case {
        std::int32_t used, bought;
        const char* purchase;  // none: the line-up is asked for
    };
    // Both cases have all 15 fights used and differ in what was bought today. With none bought the
    // purchase is offered as "pvp"; with the one purchase of VIP 1 already made the kind is
    // "noCount".
    for (const Case& c : {Case{15, 0, "pvp"}, Case{15, 1, "noCount"}}) {
        SCOPED_TRACE(std::to_string(c.used) + " used, " + std::to_string(c.bought) + " bought");
        ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwPVPCount, c.used));
        ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwBuyPVPCount, c.bought));
        EXPECT_EQ(pvp->countLabel()->text(), "0");
        ASSERT_TRUE(tapShown("Btn_tz"));
        EXPECT_EQ(bought, std::vector<std::string>{c.purchase});
        // No line-up request may leave while there are no fights left, whichever purchase kind was
        // raised.
        EXPECT_EQ(gateway.count<AtkInfoAsk>(), 0u);
        bought.clear();
        decline();
    }
    // Back to one fight left: the same button now sends the request and raises no purchase.
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwPVPCount, 14));
    ASSERT_TRUE(tapShown("Btn_tz"));
    ASSERT_TRUE(untilReal([&] { return gateway.count<AtkInfoAsk>() == 1; }));
    EXPECT_EQ(gateway.received<AtkInfoAsk>()->IIAccountID, opponent(18).llAccountID);
    PvpAtkInfo lineup;
    lineup.AccountID = kMe;
    SHeroInfoToClient h;
    h.dwHeroID = 9001;
    h.dwLevel = 5;
    lineup.listHeroInfoToClient = {h};
    // The scripted answer to the line-up request. The fight screen opens only on this reply, and
    // the fight data then hold the row of the opponent pressed.
    gateway.push(std::make_shared<PvpAtkInfo>(lineup));
    ASSERT_TRUE(within(3000, [&] { return active<AutoFightScreen>() != nullptr; }));
    ASSERT_TRUE(fight().data.has_value());
    EXPECT_EQ(std::get<SOfflinePlayerInfoPvpToClient>(*fight().data).dwPVPScore, 18);
    EXPECT_TRUE(bought.empty());
}

// ---- Treasure plunder

TEST_F(AdventureScreens, PlunderRowsSwitchToComposeAtTheNextRedrawAndFullTriesHideTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* screen = open<PlunderedScreen>();
    ASSERT_NE(screen, nullptr);
    const auto* all = injector().getInstance<GameAssetManager>().csvManager().getTargetArr<Treasure>();
    ASSERT_TRUE(all);
    std::size_t plunderable = 0;
    std::size_t mine = 0;
    // The screen lists just the treasures whose ID begins with the digit 2. The loop repeats that
    // choice to get the expected number of rows and the position of kTreasure among them.
    for (const Treasure& t : *all)
        if (std::to_string(t.ID())[0] == '2') {
            if (t.ID() == kTreasure) mine = plunderable;
            ++plunderable;
        }
    // Without a treasure that the choice leaves out, the row count below would also match a screen
    // that lists them all.
    ASSERT_LT(plunderable, all->size()) << "the tables hold a treasure of another digit";
    ASSERT_EQ(screen->numRows(), plunderable);
    // The row is fetched anew for each check, so every check sees the screen's state at that
    // moment and not an older sprite.
    auto row = [&] { return screen->rowSprite(mine, "spr_duobaoRow"); };
    EXPECT_EQ(text(*row(), "label_wcd"), "完成度：2/3");
    EXPECT_TRUE(shown(*row(), "btn_db"));
    EXPECT_FALSE(shown(*row(), "btn_hecheng"));
    EXPECT_FALSE(screen->timeLabel()->visible()) << "15 tries: no countdown";

    // The third fragment reaches the user data, but the row goes on offering plunder until
    // something redraws it.
    gateway.push(UpdateBebris::SNew(kMe, kFragment, std::int32_t(SBebrisInfoToClient::ID_dwNum), std::int32_t(3)));
    ASSERT_TRUE(untilReal([&] { return userData().getBebrisCount(kFragment) == 3; }));
    EXPECT_TRUE(shown(*row(), "btn_db")) << "a fragment push alone redraws nothing";
    // The change of tries does two things: it redraws the rows, so the third fragment now shows as
    // compose, and at 14, one under the full 15, it brings up the countdown.
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwGrabSurplus, 14));
    EXPECT_TRUE(shown(*row(), "btn_hecheng"));
    EXPECT_FALSE(shown(*row(), "btn_db"));
    EXPECT_EQ(text(*row(), "label_wcd"), "完成度：3/3");
    EXPECT_EQ(screen->countLabel()->text(), "14");
    EXPECT_TRUE(screen->timeLabel()->visible());
    ASSERT_NE(screen->countdown(), nullptr);
    EXPECT_TRUE(screen->countdown()->running());
    EXPECT_LE(screen->countdown()->otherTime(), 3600);
}

TEST_F(AdventureScreens, RobbingATargetAsksForItsLineUpWithTheFragmentSoughtOrForAPurchaseWithoutTries) {
    // The test starts without tries to see the purchase path first; three tries are pushed later
    // for the request itself.
    ASSERT_NO_FATAL_FAILURE(enter([](LoginSync& s) { s.avatar.dwGrabSurplus = 0; }));
    auto* plunder = open<PlunderedScreen>();
    ASSERT_NE(plunder, nullptr);
    ASSERT_TRUE(tapShown("btn_db"));  // the first treasure's
    RoberScreen* rob = nullptr;
    ASSERT_TRUE(within(5000, [&] { return (rob = active<RoberScreen>()) && rob->isInitialized(); }));
    ASSERT_TRUE(untilReal([&] { return gateway.count<Targets>() == 1; }));
    // Confirms that the first button shown belonged to kTreasure and that the target screen asks
    // about that same treasure.
    EXPECT_EQ(gateway.received<Targets>()->dwTreasureID, kTreasure);
    SGrabPlayerInfoToClient target;
    target.llAccountID = kOpponent;
    target.szPlayerName = "丙";
    target.dwBebrisID = kFragment;
    target.dwFirstHeroID = 9001;
    // The target list is the gateway's answer; until it arrives there is no row and so no btn_db
    // to press on this screen.
    gateway.push(TargetsRes::SNew(kMe, std::int32_t(0), std::vector{target}));
    ASSERT_TRUE(untilReal([&] { return rob->rows().size() == 1; }));
    EXPECT_EQ(rob->countLabel()->text(), "0");
    // Without tries nothing is sent: a purchase is asked for (VIP 1 may buy).
    ASSERT_TRUE(tapShown("btn_db"));
    EXPECT_EQ(bought, std::vector<std::string>{"duobao"});
    EXPECT_EQ(gateway.count<AtkInfoAsk>(), 0u);
    decline();
    // "Btn_refresh" asks again.
    ASSERT_TRUE(tapShown("Btn_refresh"));
    ASSERT_TRUE(untilReal([&] { return gateway.count<Targets>() == 2; }));
    // The refresh is answered with the same target, so a row is there again for the press that
    // follows.
    gateway.push(TargetsRes::SNew(kMe, std::int32_t(0), std::vector{target}));
    settle();
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwGrabSurplus, 3));
    EXPECT_EQ(rob->countLabel()->text(), "3");
    ASSERT_TRUE(tapShown("btn_db"));
    ASSERT_TRUE(untilReal([&] { return gateway.count<AtkInfoAsk>() == 1; }));
    EXPECT_EQ(gateway.received<AtkInfoAsk>()->IIAccountID, kOpponent);
    // The fragment sought is kept in the user data when the line-up is asked for; the request is
    // checked only for the target's account.
    EXPECT_EQ(userData().robBebrisID, kFragment);
}

// ---- Exploration

// The development table's encounters 4 and 5 pay a + b × level with a = 100 and b = 5;
// 4 lasts 5 seconds, 5 no time.
class Exploration : public AdventureScreens {
protected:
    // Runs enter() with its defaults, so each test below starts at level 30 with 5 tries and an
    // open, settled screen and must not log in again.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enter());
        screen = open<ExploreScreen>();
        ASSERT_NE(screen, nullptr);
        settle();
    }
    // The press is made whether or not the button is enabled; only a null button stops it.
    void press(FendraButton* b) {
        ASSERT_NE(b, nullptr);
        tap(*b);
        settle();
    }
    std::size_t runs() const { return gateway.count<DescoveryRun>(); }
    // Answers one run. Event 0 is used where no encounter should follow, 4 and 5 for the two
    // encounters; the tries are not touched, so a test that needs them lowered pushes the avatar
    // field itself.
    void reply(std::int32_t event, std::int32_t special = 1) {
        gateway.push(RunRes::SNew(kMe, std::int32_t(0), std::int32_t(120), std::int32_t(30), event, special));
        settle();
    }
    // Empty both when no pop-up is open and when it has no such field.
    std::string itemName() {
        auto* pop = screen->rewardPopUp();
        auto* t = pop ? pop->getTextField("itemName") : nullptr;
        return t ? t->text() : std::string();
    }
    ExploreScreen* screen = nullptr;
};

TEST_F(Exploration, AnEncounterPaysAPlusBTimesTheLevelAndOneLastingNoTimeOpensAtOnce) {
    struct Case {
        std::int32_t event;
        std::int64_t waitMs;  // until its pop-up opens
    };
    // At level 30 either encounter pays 100 + 5 × 30 = 250, the amount looked for in the item name
    // and in the label.
    for (const Case& c : {Case{4, 5000}, Case{5, 0}}) {
        SCOPED_TRACE("encounter " + std::to_string(c.event));
        const std::size_t before = runs();
        press(screen->oneButton());
        ASSERT_TRUE(untilReal([&] { return runs() == before + 1; }));
        reply(c.event);
        // The button stays disabled from the reply until the pop-up is dismissed, which keeps a
        // second run from starting during an encounter.
        EXPECT_FALSE(screen->oneButton()->isEnabled());
        if (c.waitMs > 0) {
            EXPECT_EQ(screen->rewardPopUp(), nullptr);
            // Stops one second short, at 4000 of 5000 ms, to show that the pop-up does not come
            // early; the next second completes the wait.
            loop.advance(c.waitMs - 1000);
            EXPECT_EQ(screen->rewardPopUp(), nullptr);
            loop.advance(1000);
        }
        settle();
        ASSERT_NE(screen->rewardPopUp(), nullptr);
        // Compares from the first x on, so the item's own name does not matter. Without an x,
        // substr would throw and fail the test.
        EXPECT_EQ(itemName().substr(itemName().find('x')), "x250");
        auto* label = screen->rewardPopUp()->getSprite("down")->getTextField("label");
        EXPECT_NE(label->text().find("250"), std::string::npos) << label->text();
        screen->onBtn();
        EXPECT_TRUE(screen->oneButton()->isEnabled());
        // A single run does not repeat by itself: four more seconds pass without a new request.
        loop.advance(4000);
        settle();
        EXPECT_EQ(runs(), before + 1) << "one run only";
    }
}

TEST_F(Exploration, PausingDuringAnEncounterKeepsItsCountdownAndPopUpAndNoRunFollows) {
    press(screen->allButton());
    EXPECT_EQ(screen->allLabel(), ExploreScreen::All_Auto);
    ASSERT_TRUE(untilReal([&] { return runs() == 1; }));
    reply(4);
    // One second before the pause and four after it make up the 5 seconds of encounter 4, so the
    // pop-up opens on time only if the pause does not stop or restart the countdown.
    loop.advance(1000);
    press(screen->allButton());
    EXPECT_EQ(screen->allLabel(), ExploreScreen::All_stop);
    EXPECT_TRUE(screen->eventTimeLabel()->visible());
    loop.advance(4000);
    settle();
    EXPECT_NE(screen->rewardPopUp(), nullptr) << "the encounter still opens";
    // Time enough for an automatic run to follow, had the pause not ended them.
    loop.advance(6000);
    settle();
    EXPECT_EQ(runs(), 1u);
}

// The first press starts automatic runs and sends a request; the second pauses while its reply is
// still on the way. The late reply must not set off the next run although tries are left.
TEST_F(Exploration, APauseWhileARunsReplyIsAwaitedHoldsAgainstThatReply) {
    press(screen->allButton());
    ASSERT_TRUE(untilReal([&] { return runs() == 1; }));
    loop.advance(1000);  // the button is back
    press(screen->allButton());
    EXPECT_EQ(screen->allLabel(), ExploreScreen::All_stop);
    reply(0);  // 5 tries left as far as the client knows
    loop.advance(5000);
    settle();
    EXPECT_EQ(runs(), 1u);
}

TEST_F(Exploration, WhenTheTriesRunOutDuringAutomaticRunsTheRunsEndAndTheButtonsPauseASecond) {
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwDescoverySurplus, 2));
    press(screen->allButton());
    ASSERT_TRUE(untilReal([&] { return runs() == 1; }));
    // The lowered number of tries is pushed before the reply, so the screen already knows it when
    // the reply makes it decide on another run. With 1 left a second run follows within 2000 ms;
    // with 0 left it does not.
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwDescoverySurplus, 1));
    reply(0, 2);
    loop.advance(2000);
    ASSERT_TRUE(untilReal([&] { return runs() == 2; }));
    ASSERT_NO_FATAL_FAILURE(avatar(SAvatarInfoToClient::ID_dwDescoverySurplus, 0));
    reply(0);
    EXPECT_EQ(screen->allLabel(), ExploreScreen::All_stop);
    // Both buttons are held for one second after the last run and then come back, even though no
    // tries are left, so that they can lead to the purchase.
    EXPECT_FALSE(screen->oneButton()->isEnabled());
    EXPECT_FALSE(screen->allButton()->isEnabled());
    loop.advance(1000);
    settle();
    EXPECT_TRUE(screen->oneButton()->isEnabled());
    EXPECT_TRUE(screen->allButton()->isEnabled());
    EXPECT_EQ(screen->countLabel()->text().substr(0, 2), "0/");
    // Without tries both buttons ask for the purchase of tries.
    press(screen->oneButton());
    decline();
    press(screen->allButton());
    decline();
    // One purchase request per button, and the run count is still 2: neither press sent a run.
    EXPECT_EQ(bought, (std::vector<std::string>{"tansuo", "tansuo"}));
    EXPECT_EQ(runs(), 2u);
}

}  // namespace
