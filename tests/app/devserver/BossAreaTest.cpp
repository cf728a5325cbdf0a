// The development server's world boss against a scripted client over loopback, the server
// on a manual clock in this process: the window opens a minute after the login, hits are
// refused outside it and within their cooldown, each hit comes with another player's and
// both push before the reply, the ranking and the report follow the fight, cheers charge
// and push, and the window's end pushes 28_19 and makes the ranking the boss's report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevGameClient.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"

namespace {

using namespace game;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
using AvatarField = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using BossInfo = GatewayClienAndGameBattle_Clien2GameBossInfo;
using BossInfoReply = GatewayClienAndGameBattle_Game2ClienBossInfo;
using CutBossHP = GatewayClienAndGameBattle_Clien2GameCutBossHP;
using BossCD = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
using Hit = GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
using BossOver = GatewayClienAndGameBattle_GameNotifyClienBossOver;
using Ranking = GatewayClienAndGameBattle_Clien2GameHurtRankList;
using RankingReply = GatewayClienAndGameBattle_Game2ClienHurtRankList;
using Report = GatewayClienAndGameBattle_Clien2GamePriorPeriod;
using ReportReply = GatewayClienAndGameBattle_Game2ClienPriorPeriod;
using Cheer = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
using CheerReply = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;

const Uint64 kAccount(2, 4343);
constexpr std::int32_t kNow = 1767225600;

// Client and server share one thread: the client's pump turns the loop the server runs on whenever
// a read would block. Without the pump a read would wait for an answer that nothing could produce.
class BossArea : public ::testing::Test {
protected:
    BossArea() {
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        // The server's seconds are derived from the manual clock, so game time moves with pass():
        // after 60000 ms the server reads kNow + 60. The real-time deadline of the client's reads
        // is separate from this.
        o.now = [this] { return std::int64_t(kNow) + clock.nowMs() / 1000; };
        server = std::make_unique<devserver::DevServer>(net, o);
    }
    std::int32_t now() const { return kNow + std::int32_t(clock.nowMs() / 1000); }
    // Reads through to the end of the sync, so later reads start at the answers to the test's own
    // requests. A failed ASSERT returns from this method alone, which is why the tests wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void enter() {
        c = std::make_unique<devtest::DevGameClient>(server->gatewayPort(), [this] { loop.turn(); });
        c->send(*GwLogin::SNew(kAccount));
        c->send(*EnterGame::SNew());
        ASSERT_TRUE(c->next<DataFinished>());
    }
    // The clock moves first and the loop turns after it, so that timers due by the new time can
    // run on this turn.
    void pass(std::int64_t seconds) {
        clock.advance(seconds * 1000);
        loop.turn();
    }
    // Everything up to and including the first message of type T.
    template <class T>
    std::vector<GNetPacketPtr> until() {
        // The loop also ends when nextAny() gives null, so the result can be empty or lack a T.
        // Callers have to check before they use the last element.
        std::vector<GNetPacketPtr> got;
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            got.push_back(m);
            if (dynamic_cast<const T*>(m.get())) break;
        }
        return got;
    }
    template <class T>
    static std::vector<const T*> all(const std::vector<GNetPacketPtr>& got) {
        std::vector<const T*> out;
        for (const auto& m : got)
            if (auto* t = dynamic_cast<const T*>(m.get())) out.push_back(t);
        return out;
    }
    std::int32_t hit() {
        c->send(*CutBossHP::SNew(kAccount, std::int32_t(0)));
        auto got = until<BossCD>();
        const auto cds = all<BossCD>(got);
        // The pointers in hits lead into packets that got owns. Moving got into kept keeps those
        // packets alive after the return; the next hit() replaces both members, so a number needed
        // later must be copied out first.
        hits = all<Hit>(got);
        kept = std::move(got);
        return cds.empty() ? -1 : cds.back()->dwResult;
    }

    // The order of these members matters: each is built on the one above it, and destruction runs
    // backwards, so the client and the server go before the network context, loop and clock.
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<devtest::DevGameClient> c;
    std::vector<GNetPacketPtr> kept;
    std::vector<const Hit*> hits;
};

}  // namespace

TEST_F(BossArea, TheWindowOpensAMinuteAfterLoginAndEndsWithTheBossOverPush) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const std::int32_t opens = now() + 60;
    c->send(*BossInfo::SNew(kAccount, std::int32_t(8001)));
    auto state = c->next<BossInfoReply>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->dwBossID, 8001);
    EXPECT_EQ(state->dwOpenCD, opens);
    // The full HP follows from the level the server reports, 370000 for each level on top of
    // 3000000. At level 10 that would be 6700000.
    EXPECT_EQ(state->dwMaxBossHP, 3000000 + 370000 * state->dwCurLevel);
    EXPECT_EQ(state->dwCurBossHP, state->dwMaxBossHP);
    EXPECT_EQ(hit(), ErrorCode::RESULTCODE_BATTLE_BOSSWAR_SLEEP) << "before the opening";
    EXPECT_TRUE(hits.empty());

    pass(60);
    ASSERT_EQ(hit(), 0);
    ASSERT_EQ(hits.size(), 2u) << "the own hit and another player's, both before the reply";
    EXPECT_EQ(hits[0]->llHitAccountID, kAccount);
    EXPECT_GT(hits[0]->dwHitPlayerHurHP, 0);
    EXPECT_NE(hits[1]->llHitAccountID, kAccount);
    // The second push carries the HP left after both hits: with hits of 1000 and 800 the boss
    // would stand 1800 below full. Its own-damage field still holds just the first hit, since the
    // second belongs to somebody else.
    EXPECT_EQ(hits[1]->dwBossCurHP, state->dwMaxBossHP - hits[0]->dwHitPlayerHurHP - hits[1]->dwHitPlayerHurHP);
    EXPECT_EQ(hits[1]->dwSelfHurHP, hits[0]->dwHitPlayerHurHP);
    EXPECT_EQ(hits[1]->dwSelfRank, 1);
    EXPECT_EQ(all<BossCD>(kept).back()->dwNextHitTime, 5);
    EXPECT_EQ(hit(), ErrorCode::RESULTCODE_BATTLE_BOSSWAR_CD) << "within the cooldown";
    pass(5);
    ASSERT_EQ(hit(), 0);
    const std::int32_t mine = hits[0]->dwSelfHurHP;  // the own total after both hits

    c->send(*Ranking::SNew(kAccount));
    auto ranking = c->next<RankingReply>();
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->listBossRankInfo.size(), 2u);
    EXPECT_EQ(ranking->listBossRankInfo[0].szName, "开发者");
    EXPECT_EQ(ranking->listBossRankInfo[0].dwHurt, mine);

    c->send(*Report::SNew(kAccount, std::int32_t(8002)));
    auto before = c->next<ReportReply>();
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->stBosswarPriorPeriodToClient.szBossKilllerName.empty()) << "a report to show from the start";

    // With the 60 and 5 seconds already passed, this puts the clock 605 seconds after the opening,
    // beyond the window's end.
    pass(600);
    ASSERT_TRUE(c->next<BossOver>()) << "the window's end is pushed";
    EXPECT_EQ(hit(), ErrorCode::RESULTCODE_BATTLE_BOSSWAR_SLEEP);
    c->send(*Report::SNew(kAccount, std::int32_t(8001)));
    auto report = c->next<ReportReply>();
    ASSERT_TRUE(report);
    const auto& r = report->stBosswarPriorPeriodToClient;
    ASSERT_FALSE(r.szBossHurtName.empty());
    EXPECT_EQ(r.szBossHurtName[0], "开发者");
    EXPECT_EQ(r.dwBossHurtHP[0], mine);
    EXPECT_TRUE(r.szBossKilllerName.empty()) << "the boss escaped";
}

// The cheers of the client's list: each charges its price and raises the bonus and the
// prestige, pushed before the reply; what the player cannot pay is refused with its code.
TEST_F(BossArea, CheersChargeTheirPriceAndPushTheBonus) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        std::int32_t type, result, bonus;
    };
    // The sample player has 158000 coins and 520 diamonds.
    const Case cases[] = {{0, 0, 1}, {11, 0, 6}, {2, ErrorCode::RESULTCODE_COMMON_MISSING_GOLD, 6}, {7, ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR, 6}};
    // The cases run in order on one player, and bonus is the total rather than the step: the first
    // cheer brings it to 1, the second to 6, and the refusals leave it there.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        c->send(*Cheer::SNew(kAccount, k.type));
        auto got = until<CheerReply>();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(all<CheerReply>(got).back()->dwResult, k.result);
        std::vector<std::int32_t> bonus;
        for (const auto* f : all<AvatarField>(got))
            if (f->byType == SAvatarInfoToClient::ID_dwHasEnhanceMorale) bonus.push_back(f->dwValue);
        if (k.result == 0) EXPECT_EQ(bonus, std::vector<std::int32_t>{k.bonus});
        else EXPECT_TRUE(bonus.empty());
    }
}
