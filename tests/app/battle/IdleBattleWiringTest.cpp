// The idle battle wired to the server, in the headless client over loopback: after the
// login's data sync the fights run on the manual clock and their results go to a scripted
// gateway; its replies come back into the fight log.
#include <nlohmann/json.hpp>

#include "app/battle/BattleHarness.h"
#include "game/command/game/EnterPvpBattleSignal.h"
#include "game/command/network/ResetToLoginSignal.h"
#include "game/command/system/CommitFightIDSignal.h"
#include "game/ground/Mobile.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/share/ChannelExtData.h"

using namespace battletest;

namespace {
class IdleBattleWiring : public BattleHarness {};
}  // namespace

TEST_F(IdleBattleWiring, AfterLoginFightsRunAndEachWinIsReportedWithThreeStars) {
    login();
    // The size is tested first because end() - 2 is only valid with two screens or more.
    ASSERT_GE(ui.screens.size(), 2u);
    EXPECT_EQ(std::vector(ui.screens.end() - 2, ui.screens.end()), (std::vector<std::string>{"MenuScreen", "GongGaoScreen"}));
    EXPECT_TRUE(injector().getInstance<ChannelExtData>().calls.empty());  // no channel on the desktop
    ASSERT_TRUE(play(60'000, [&] { return gateway.count<BeginFight>() > 0; }));
    auto begin = gateway.received<BeginFight>();
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->llAccountID, kMe);
    EXPECT_EQ(begin->dwFightType, 0);
    EXPECT_EQ(begin->dwSectionID, 1001);
    // A whole fight has to be won on the manual clock, so the limit is thirty times the one for
    // its start: 1,800,000 against 60,000.
    ASSERT_TRUE(play(30 * 60'000, [&] { return gateway.count<PveAward>() > 0; }));
    auto win = gateway.received<PveAward>();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->AccountID, kMe);
    EXPECT_EQ(win->dwStar, 3);
    EXPECT_EQ(win->dwSectionID, 1001);
    EXPECT_GT(win->dwPVEMapID, 0);
    EXPECT_EQ(win->dwhurt, fight().maxHit());
}

TEST_F(IdleBattleWiring, RewardDropsAreLoggedOnlyBeforeTheNextFightBegins) {
    login();
    // Both passes share one gateway, whose counts keep growing: the first report makes one
    // PveAward, the second two, and the refused one further down three.
    for (bool nextFightBegun : {false, true}) {
        SCOPED_TRACE(nextFightBegun);
        fight().FightInfo.clear();
        fight().getAwardChange.dispatch(10011, 1001, false, true, 240, false);
        ASSERT_TRUE(untilReal([&] { return gateway.count<PveAward>() == (nextFightBegun ? 2u : 1u); }));
        // The timer has to be set before the reply is pushed, as it decides whether the drops are
        // logged: with 5 left they are, with 0 the next fight counts as begun and they are not.
        fight().currentTimer = nextFightBegun ? 0 : 5;
        gateway.push(PveResult::SNew(kMe, std::int32_t(0), std::vector{drop(90001, 500), drop(60001, 2)}));
        // The reply's listener is gone once the reply was handled. Waiting for the log line
        // instead would not do, since the second pass expects none.
        ASSERT_TRUE(untilReal([&] { return service().listeners().count(PveResult::SPacketKey()) == 0; }));
        EXPECT_EQ(logged(AutoFight::LOG_DROPS), !nextFightBegun);
    }
    // A refused reward shows its result code's message and logs nothing.
    fight().FightInfo.clear();
    fight().currentTimer = 5;
    fight().getAwardChange.dispatch(10011, 1001, false, true, 240, false);
    ASSERT_TRUE(untilReal([&] { return gateway.count<PveAward>() == 3u; }));
    gateway.push(PveResult::SNew(kMe, std::int32_t(5), std::vector<SBattleDropItemToClient>{}));
    ASSERT_TRUE(untilReal([&] { return !ui.toasts.empty(); }));
    EXPECT_FALSE(logged(AutoFight::LOG_DROPS));
}

TEST_F(IdleBattleWiring, ABossHitGoesOutAsACutOfNothingBehindAModalWait) {
    login();
    // Zero ids with the last argument true make this a boss hit. The damage passed in is 999, yet
    // the packet must carry a cut of 0.
    fight().getAwardChange.dispatch(0, 0, false, true, 999, true);
    ASSERT_TRUE(untilReal([&] { return gateway.count<CutBossHP>() == 1; }));
    EXPECT_EQ(gateway.count<DescoveryRun>(), 0u);  // never as an exploration run
    EXPECT_EQ(gateway.received<CutBossHP>()->dwCutHP, 0);
    EXPECT_FALSE(ui.blockers.empty());
    gateway.push(BossCD::SNew(kMe, std::int32_t(30), std::int32_t(0)));
    ASSERT_TRUE(untilReal([&] { return ui.blockers.empty(); }));
    EXPECT_EQ(fight().currentCD(), 30);
}

TEST_F(IdleBattleWiring, AFailedExplorationRunShowsItsCodeAndEndsTheRuns) {
    login();
    int over = 0;
    auto c = fight().QYOver.add([&] { ++over; });
    // The same zero ids as for a boss hit, but with the last argument false, so it goes out as a
    // DescoveryRun.
    fight().getAwardChange.dispatch(0, 0, false, true, 0, false);
    ASSERT_TRUE(untilReal([&] { return gateway.count<DescoveryRun>() == 1; }));
    gateway.push(RunRes::SNew(kMe, std::int32_t(3), std::int32_t(0), std::int32_t(0), std::int32_t(0), std::int32_t(0)));
    // The toast shows that the reply was handled, so the counter is read after it; exactly 1 also
    // rules out a second end signal.
    ASSERT_TRUE(untilReal([&] { return !ui.toasts.empty(); }));
    EXPECT_EQ(over, 1);
}

TEST_F(IdleBattleWiring, OpponentResultsGoToTheArenaOrThePlunderWithTheOpponentsId) {
    login();
    // The plunder report takes its dwBebrisID from here, so it is set before the win is
    // dispatched.
    userData().robBebrisID = 41001;
    fight().llAccountID = kOpponent;
    fight()._type = AutoFight::kArena;
    // The third argument marks a fight against an opponent and the fourth its outcome: false goes
    // out as result 0, true below as 1. _type then chooses between PvpAtk and Grab.
    fight().getAwardChange.dispatch(10011, 1001, true, false, 77, false);
    ASSERT_TRUE(untilReal([&] { return gateway.count<PvpAtk>() == 1; }));
    auto atk = gateway.received<PvpAtk>();
    EXPECT_EQ(atk->IIAccountID, kOpponent);
    EXPECT_EQ(atk->dwResult, 0);  // a loss
    EXPECT_EQ(atk->dwhurt, 77);
    fight()._type = AutoFight::kPlunder;
    fight().getAwardChange.dispatch(10011, 1001, true, true, 88, false);
    ASSERT_TRUE(untilReal([&] { return gateway.count<Grab>() == 1; }));
    auto grab = gateway.received<Grab>();
    EXPECT_EQ(grab->llBeGrabAccountID, kOpponent);
    EXPECT_EQ(grab->dwBebrisID, 41001);
    EXPECT_EQ(grab->dwGrabResult, 1);
    EXPECT_EQ(grab->dwReportTime, 0);
    EXPECT_EQ(grab->dwhurt, 88);
}

TEST_F(IdleBattleWiring, AnOpponentEntryQueuesOnlyItsLineUpHeroesAndOpensTheBattleScreen) {
    login();
    // A boss id left from an earlier fight, which the entry has to clear.
    fight().bossId = 10019;
    auto hero = [](std::int32_t id, std::int32_t pos) {
        SHeroInfoToClient h;
        h.dwHeroID = id;
        h.dwPos = pos;
        h.dwLevel = 5;
        return h;
    };
    PvpAtkInfo lineup;
    // Only 9002 and 9003 are queued: 9001 has position 0, and the third entry has a position but
    // hero id 0.
    lineup.listHeroInfoToClient = {hero(9001, 0), hero(9002, 6), hero(0, 1), hero(9003, 2)};
    SEquipmentInfoToClient sword;
    sword.dwEquipmentID = 1001;
    sword.dwPos = 7;  // the hero in slot 2's second place
    lineup.listEquipmentInfoToClient = {sword};
    SOfflinePlayerInfoPvpToClient rival;
    rival.llAccountID = kOpponent;
    rival.szPlayerName = "乙";
    injector().getInstance<EnterPvpBattleSignal>().dispatch(AutoFight::Opponent(rival), lineup);
    EXPECT_EQ(fight().bossId, 0);
    ASSERT_TRUE(fight().monsters);
    ASSERT_EQ(fight().monsters->size(), 2u);
    EXPECT_EQ((*fight().monsters)[0]->equipmentFightInfos->size(), 0u);
    EXPECT_EQ((*fight().monsters)[1]->equipmentFightInfos->size(), 1u);
    EXPECT_EQ(ui.screens.back(), "AutoFightScreen");
    injector().getInstance<CommitFightIDSignal>().dispatch(12);
    EXPECT_EQ(userData().fightID, 12);
}

TEST_F(IdleBattleWiring, TheRoleGoesToTheChannelOnlyOnItsPlatformOnAndroid) {
    // The version text is static and so outlasts this test. It is put back right after login(),
    // before the first assertion here that could leave the test early.
    const std::string desktop = Mobile::versionText();
    Mobile::setVersionText("AND 4.4");
    login();
    Mobile::setVersionText(desktop);
    auto& calls = injector().getInstance<ChannelExtData>().calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "loginGameRole");
    auto j = nlohmann::json::parse(calls[0].second);
    EXPECT_EQ(j["roleName"], "甲");
    // The level is sent as text: a JSON number 12 would not equal "12".
    EXPECT_EQ(j["roleLevel"], "12");
    for (const char* key : {"roleId", "zoneId", "zoneName"}) EXPECT_TRUE(j.contains(key)) << key;
}

TEST_F(IdleBattleWiring, AResetToLoginStopsTheBattleAndItsReports) {
    login();
    ASSERT_TRUE(fight().running());
    injector().getInstance<ResetToLoginSignal>().dispatch();
    EXPECT_FALSE(fight().running());
    fight().getAwardChange.dispatch(10011, 1001, false, true, 240, false);
    // An absent packet cannot be waited for, so the client is given time to send one before the
    // count is read.
    settle();
    EXPECT_EQ(gateway.count<PveAward>(), 0u);
}

// One login, one report per win: neither a second data-finished message nor the command of
// a login left by a return to login sends it again.
TEST_F(IdleBattleWiring, EachWinIsReportedOnceAfterASecondDataFinishedAndAfterANewLogin) {
    using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
    login();
    // Waits for the first report, then settles so that a duplicate could still arrive, and only
    // then compares the count. The gateway is a parameter because the second login talks to
    // another one, whose count starts from zero.
    auto winOnce = [&](testpeer::ScriptedPeer& gw) {
        const auto before = gw.count<PveAward>();
        fight().getAwardChange.dispatch(10011, 1001, false, true, 240, false);
        ASSERT_TRUE(untilReal([&] { return gw.count<PveAward>() > before; }));
        settle();
        EXPECT_EQ(gw.count<PveAward>(), before + 1);
    };
    gateway.push(DataFinished::SNew(kMe));
    settle();
    EXPECT_TRUE(logs.contains("network", "21_5 again in one login"));
    ASSERT_NO_FATAL_FAILURE(winOnce(gateway));

    injector().getInstance<ResetToLoginSignal>().dispatch();
    // The script is queued before ConnectServer so that the peer has its answers ready when the
    // login arrives.
    testpeer::ScriptedPeer gw2(peerNet, "gw2");
    gw2.expect<GwLogin>().reply(PlayerInfo::SNew(kMe, std::int32_t(0), std::string("hero")));
    gw2.expect<EnterGame>().loginSync(LoginSync::sample(kMe, "甲"));
    service().ConnectServer("127.0.0.1", gw2.port());
    ASSERT_TRUE(untilReal([&] { return fight().running(); }));
    ASSERT_NO_FATAL_FAILURE(winOnce(gw2));
}
