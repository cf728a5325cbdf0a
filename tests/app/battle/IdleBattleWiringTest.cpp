// The idle battle wired to the server, in the headless client over loopback: after the
// login's data sync the fights run on the manual clock and their results go to a scripted
// gateway; its replies come back into the fight log.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "app/login/LoginHarness.h"
#include "devserver/LoginSync.h"
#include "game/command/game/EnterPvpBattleSignal.h"
#include "game/command/system/CommitFightIDSignal.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/share/ChannelExtData.h"
#include "game/shell/Mobile.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/skill/AutoFight.h"
#include "game/skill/SeededFightRandom.h"

using namespace game;
using namespace logintest;
using devserver::LoginSync;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using CutBossHP = GatewayClienAndGameBattle_Clien2GameCutBossHP;
using BossCD = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
using DescoveryRun = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
using RunRes = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
using PvpAtk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
using PvpAtkRes = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;
using PvpAtkInfo = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
using Grab = GatewayClienAndGameBattle_Clien2GameGrabBebris;

const Uint64 kMe(0x11223344, 77);
const Uint64 kOpponent(5, 6);

SBattleDropItemToClient drop(std::int32_t id, std::int32_t count) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = count;
    return d;
}

class IdleBattleWiring : public LoginHarness {
protected:
    IdleBattleWiring() : LoginHarness(std::filesystem::path(DEFAULT_APP_DIR)) {}

    // Logs in with a seeded battle; the gateway then takes whatever the battle sends.
    void login(LoginSync sync = LoginSync::sample(kMe, "甲")) {
        start([this](rt::Injector& in) {
            in.mapValue<RequestUi>(ui);
            in.mapValue<SessionUi>(ui);
            in.mapSingleton<FightRandom>([](rt::Injector&) { return std::make_unique<SeededFightRandom>(7); });
        });
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == 1; }));
        userData().IaccountID = kMe;
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kMe, std::int32_t(0), std::string("hero")));
        gateway.expect<EnterGame>().loginSync(sync);
        service().ConnectServer("127.0.0.1", gateway.port());
        ASSERT_TRUE(until([&] { return userData().islogin; }));
    }
    AutoFight& fight() { return injector().getInstance<AutoFight>(); }
    // Game time in 100 ms steps, with turns for the sockets, until `done` or `ms` have passed.
    bool play(std::int64_t ms, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (std::int64_t t = 0; t <= ms && std::chrono::steady_clock::now() < deadline; t += 100) {
            if (turnsUntil(done, 20)) return true;
            loop.advance(100);
        }
        return untilReal(done, std::chrono::seconds(2));
    }
    bool logged(int kind) {
        for (auto& l : fight().FightInfo)
            if (l.type == kind) return true;
        return false;
    }
};

}  // namespace

TEST_F(IdleBattleWiring, AfterLoginFightsRunAndEachWinIsReportedWithThreeStars) {
    login();
    ASSERT_GE(ui.screens.size(), 2u);
    EXPECT_EQ(std::vector(ui.screens.end() - 2, ui.screens.end()), (std::vector<std::string>{"MenuScreen", "GongGaoScreen"}));
    EXPECT_TRUE(injector().getInstance<ChannelExtData>().calls.empty());  // no channel on the desktop
    ASSERT_TRUE(play(60'000, [&] { return gateway.count<BeginFight>() > 0; }));
    auto begin = gateway.received<BeginFight>();
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->llAccountID, kMe);
    EXPECT_EQ(begin->dwFightType, 0);
    EXPECT_EQ(begin->dwSectionID, 1001);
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
    for (bool nextFightBegun : {false, true}) {
        SCOPED_TRACE(nextFightBegun);
        fight().FightInfo.clear();
        fight().getAwardChange.dispatch(10011, 1001, false, true, 240, false);
        ASSERT_TRUE(untilReal([&] { return gateway.count<PveAward>() == (nextFightBegun ? 2u : 1u); }));
        fight().currentTimer = nextFightBegun ? 0 : 5;
        gateway.push(PveResult::SNew(kMe, std::int32_t(0), std::vector{drop(90001, 500), drop(60001, 2)}));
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
    fight().getAwardChange.dispatch(0, 0, false, true, 0, false);
    ASSERT_TRUE(untilReal([&] { return gateway.count<DescoveryRun>() == 1; }));
    gateway.push(RunRes::SNew(kMe, std::int32_t(3), std::int32_t(0), std::int32_t(0), std::int32_t(0), std::int32_t(0)));
    ASSERT_TRUE(untilReal([&] { return !ui.toasts.empty(); }));
    EXPECT_EQ(over, 1);
}

TEST_F(IdleBattleWiring, OpponentResultsGoToTheArenaOrThePlunderWithTheOpponentsId) {
    login();
    userData().robBebrisID = 41001;
    fight().llAccountID = kOpponent;
    fight()._type = AutoFight::kArena;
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
    fight().bossId = 10019;
    auto hero = [](std::int32_t id, std::int32_t pos) {
        SHeroInfoToClient h;
        h.dwHeroID = id;
        h.dwPos = pos;
        h.dwLevel = 5;
        return h;
    };
    PvpAtkInfo lineup;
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
    const std::string desktop = Mobile::versionText();
    Mobile::setVersionText("AND 4.4");
    login();
    Mobile::setVersionText(desktop);
    auto& calls = injector().getInstance<ChannelExtData>().calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "loginGameRole");
    auto j = nlohmann::json::parse(calls[0].second);
    EXPECT_EQ(j["roleName"], "甲");
    EXPECT_EQ(j["roleLevel"], "12");
    for (const char* key : {"roleId", "zoneId", "zoneName"}) EXPECT_TRUE(j.contains(key)) << key;
}
