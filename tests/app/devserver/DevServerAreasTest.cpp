// The development server's feature areas against a scripted client over loopback, the
// server on a manual clock in this process: every request today's client sends gets its
// answer, an unanswered one is logged once by name, it charges and pays what the client is
// told, keeps what it must across restarts, closes a connection its account left for
// another, and one whose frame stops coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevGameClient.h"
#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
using AvatarField = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using AccountField = GatewayClienAndGameData_Game2ClienUpdateAccountInfo;
using OfflineReward = GatewayClienAndGameBattle_Game2ClientOfflineReward;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;
using FastRun = GatewayClienAndGameBattle_Client2GameFastRun;
using FastReward = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;
using CheckMight = GatewayClienAndGameBattle_Client2GameCheckMight;
using MightResult = GatewayClienAndGameBattle_Game2ClientCheckMight;
using GiftCode = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode;
using GiftCodeReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode;
using BeginFight = GatewayClienAndGameBattle_Game2ClientBeginFight;

const Uint64 kAccount(2, 4242);
constexpr std::int32_t kNow = 1767225600;  // 2026-01-01, the server clock of these tests

// A player of the development tables' first chapter, in the data folder.
devserver::LoginSync seeded() {
    auto p = devserver::LoginSync::sample(kAccount, "测试者");
    p.avatar.dwSectionID = p.avatar.dwOfflineSectionID = 1001;
    p.avatar.dwMapID = 10101;  // pays 100 coins and 20 experience a fight
    p.avatar.dwLeaveTime = kNow;
    p.countsDay = kNow / 86400;
    p.offlineDrops.clear();
    return p;
}

class DevServerAreas : public ::testing::Test {
protected:
    DevServerAreas() { start(); }

    void start() {
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = dir.path().string();
        o.now = [] { return std::int64_t(kNow); };
        server = std::make_unique<devserver::DevServer>(net, o);
    }
    void restart() {
        server.reset();
        start();
    }
    void seed(const devserver::LoginSync& p) {
        std::ofstream(dir.path() / "player-2-4242.json", std::ios::binary) << p.toJson().dump(1);
    }
    std::unique_ptr<devtest::DevGameClient> client(std::uint16_t port = 0) {
        return std::make_unique<devtest::DevGameClient>(port ? port : server->gatewayPort(), [this] { loop.turn(); });
    }
    // Gateway login and sync; the messages of the sync are kept in `sync`.
    std::unique_ptr<devtest::DevGameClient> enter() {
        auto c = client();
        c->send(*GwLogin::SNew(kAccount));
        auto info = c->next<PlayerInfo>();
        EXPECT_TRUE(info && info->NeedCreate == 0);
        c->send(*EnterGame::SNew());
        sync.clear();
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            sync.push_back(m);
            if (dynamic_cast<const DataFinished*>(m.get())) break;
        }
        return c;
    }
    // Everything the server sends up to and including the first message of type T.
    template <class T>
    std::vector<GNetPacketPtr> until(devtest::DevGameClient& c) {
        std::vector<GNetPacketPtr> got;
        for (auto m = c.nextAny(); m; m = c.nextAny()) {
            got.push_back(m);
            if (dynamic_cast<const T*>(m.get())) break;
        }
        return got;
    }
    static std::vector<std::int32_t> fields(const std::vector<GNetPacketPtr>& got, int field, bool account = false) {
        std::vector<std::int32_t> out;
        for (const auto& m : got) {
            if (auto* f = dynamic_cast<const AvatarField*>(m.get()); f && !account && f->byType == field)
                out.push_back(f->dwValue);
            if (auto* f = dynamic_cast<const AccountField*>(m.get()); f && account && f->byType == field)
                out.push_back(f->dwValue);
        }
        return out;
    }
    std::size_t unansweredLines(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& l : logs.lines)
            if (l.channel == "devserver" && l.text.find("no area answers " + name) != std::string::npos) ++n;
        return n;
    }

    testsupport::LogCapture logs;
    testsupport::ScopedTempDir dir;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    std::unique_ptr<devserver::DevServer> server;
    std::vector<GNetPacketPtr> sync;
};

}  // namespace

// The requests the client sends today, each with the reply its sender awaits (none for the
// notices). Each is followed by a might check (itself one of them), so the server has
// handled it when that check's answer comes; nothing may be logged as unanswered.
TEST_F(DevServerAreas, EveryRequestTheClientSendsIsAnswered) {
    seed(seeded());
    auto c = enter();
    struct Row {
        GNetPacketPtr request;
        std::string reply;  // its key; empty: a notice, nothing comes back
    };
    const Uint64 me = kAccount;
    using namespace std::string_literals;
    const std::vector<Row> gateway = {
        {GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer::SNew(me, 1, "又一个"s),
         GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer::SPacketKey()},
        {GatewayClienAndGameData_Client2GameUpdateFirstHeroID::SNew(me, 9001),
         GatewayClienAndGameData_Game2ClientUpdateFirstHeroID::SPacketKey()},
        {GatewayClienAndGameData_Clien2GameUpdateNewerGuideID::SNew(me, 3), ""},
        {BeginFight::SNew(me, 0, 1001), ""},
        {PveAward::SNew(me, 10101, 3, 1001, 80), PveResult::SPacketKey()},
        {FastRun::SNew(me, 7200), FastReward::SPacketKey()},
        {GatewayClienAndGameSet_Client2GameSetInfo::SNew(me, 1, 3), GatewayClienAndGameSet_Game2ClientSetAck::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameCutBossHP::SNew(me, 0),
         GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD::SPacketKey()},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryRun::SNew(me),
         GatewayClienAndGameDescovery_Game2ClienDescoveryRun::SPacketKey()},
        {GatewayClienAndGamePVP_Clien2GamePVPList::SNew(me, 1), GatewayClienAndGamePVP_Game2ClienPVPList::SPacketKey()},
        {GatewayClienAndGamePVP_Clien2GamePVPAtkInfo::SNew(me, Uint64(5, 6)),
         GatewayClienAndGamePVP_Game2ClienPVPAtkInfo::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameCheckBebris::SNew(me, 2001),
         GatewayClienAndGameBattle_Game2ClienCheckBebris::SPacketKey()},
        {GatewayClientAndGameTreasure_Client2GameCompoundTreasure::SNew(me, 2001),
         GatewayClientAndGameTreasure_Game2ClientCompoundTreasure::SPacketKey()},
        {GatewayClienAndGamePVP_Clien2GamePVPAtk::SNew(me, Uint64(5, 6), 1, 90),
         GatewayClienAndGamePVP_Game2ClienPVPAtkRes::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameGrabBebris::SNew(me, Uint64(5, 6), 40012, 1, 0, 90),
         GatewayClienAndGameBattle_Game2ClienGrabBebris::SPacketKey()},
        {GiftCode::SNew(me, "NOSUCHCODE"s), GiftCodeReply::SPacketKey()},
        {GatewayClienAndGamePay_Clien2GameGetPayOrderID::SNew(me, 0, 1, 0),
         GatewayClienAndGamePay_Game2ClienGetPayOrderID::SPacketKey()},
        {GatewayClienAndGamePay_Clien2GameCheckPayInfo::SNew(me, 0, "dev-order-1"s),
         GatewayClienAndGamePay_Game2ClienCheckPayInfo::SPacketKey()},
        {GatewayClienAndGamePay_Clien2Game_Check_Receipt::SNew(me, 0, 1, "receipt"s),
         GatewayClienAndGamePay_Game2Client_Check_Receipt::SPacketKey()},
        {GatewayClienAndGameGM_Clien2GameGMCreateItem::SNew(me, 60002, 5),
         GatewayClienAndGameItem_Game2Clien_Popup_Window::SPacketKey()},
        {GatewayClienAndGameGM_Clien2GameGMUpdateAvatar::SNew(me, SAvatarInfoToClient::ID_dwPrestige, 77, "0"s),
         AvatarField::SPacketKey()},
        {GatewayClienAndGameGM_Clien2GameGMUpdateAccount::SNew(me, SAccountInfoToClient::ID_dwVIPLevel, 2),
         AccountField::SPacketKey()},
        {GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat::SNew(), ""},
    };
    for (const auto& row : gateway) {
        SCOPED_TRACE(row.request->ClassName());
        ASSERT_TRUE(c->send(*row.request));
        ASSERT_TRUE(c->send(*CheckMight::SNew(me, 1, 500)));
        auto got = until<MightResult>(*c);
        ASSERT_FALSE(got.empty());
        ASSERT_NE(dynamic_cast<const MightResult*>(got.back().get()), nullptr) << "no answer came";
        if (!row.reply.empty()) {
            const bool replied = std::any_of(got.begin(), got.end() - 1,
                                             [&](const GNetPacketPtr& m) { return m->PacketKey() == row.reply; });
            EXPECT_TRUE(replied) << "no " << row.reply;
        }
    }
    EXPECT_EQ(server->heartbeatAnswers(), 1);

    const std::vector<Row> account = {
        {AccountClientAndAccountLogin_Client2AccountLogin::SNew("某人"s, "pw"s, 0),
         AccountClientAndAccountLogin_Account2ClientLogin::SPacketKey()},
        {AccountClientAndAccountLogin_Client2AccountSDKLogin::SNew(1, 2, "session"s, "sdk-user"s, ""s),
         AccountClientAndAccountLogin_Account2ClientLogin::SPacketKey()},
        {AccountClientAndAccountLogin_Client2AccountServerList::SNew(0),
         AccountClientAndAccountLogin_Account2ClientServerList::SPacketKey()},
        {AccountClientAndAccountLogin_Client2AccountSelectServer::SNew(Uint64(1, 9), 1, 1),
         AccountClientAndAccountLogin_Account2ClientSelectServer::SPacketKey()},
    };
    auto a = client(server->accountPort());
    for (const auto& row : account) {
        SCOPED_TRACE(row.request->ClassName());
        ASSERT_TRUE(a->send(*row.request));
        bool replied = false;
        while (!replied) {
            auto m = a->nextAny();
            if (!m) break;
            replied = m->PacketKey() == row.reply;
        }
        EXPECT_TRUE(replied);
    }
    for (const auto& l : logs.lines) EXPECT_EQ(l.text.find("no area answers"), std::string::npos) << l.text;
}

TEST_F(DevServerAreas, ARequestNoAreaAnswersIsLoggedOnceByName) {
    seed(seeded());
    auto c = enter();
    using Info = GatewayClienAndGameDescovery_Clien2GameDescoveryInfo;
    for (int i = 0; i < 3; ++i) c->send(*Info::SNew(kAccount));
    c->send(*CheckMight::SNew(kAccount, 1, 500));
    ASSERT_FALSE(until<MightResult>(*c).empty());
    EXPECT_EQ(unansweredLines(Info::SClassName()), 1u);
    EXPECT_FALSE(server->answers(Info::SFamilyID, Info::SPacketID));
}

// (bought + 1) x 50 diamonds: the day's first costs 50, the second 100; the diamonds are
// pushed before the report, and a fast fight the diamonds do not cover takes nothing.
TEST_F(DevServerAreas, AFastFightCostsFiftyDiamondsMoreForEachOneBoughtThatDay) {
    auto p = seeded();
    p.accountInfo.dwGold = 200;
    seed(p);
    auto c = enter();
    struct Step {
        std::int32_t result;
        std::vector<std::int32_t> diamonds;  // the pushed balance
    };
    for (const Step& s : {Step{0, {150}}, Step{0, {50}}, Step{ErrorCode::RESULTCODE_COMMON_MISSING_GOLD, {}}}) {
        c->send(*FastRun::SNew(kAccount, 7200));
        const auto got = until<FastReward>(*c);
        ASSERT_FALSE(got.empty());
        const auto* reply = dynamic_cast<const FastReward*>(got.back().get());
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->dwResult, s.result);
        EXPECT_EQ(fields(got, SAccountInfoToClient::ID_dwGold, true), s.diamonds);
        if (s.result == 0) {
            EXPECT_GT(reply->dwFightCount, 0);
        }
    }
    restart();
    auto c2 = enter();
    EXPECT_EQ(server->players().find(kAccount)->accountInfo.dwGold, 50);
    EXPECT_EQ(server->players().find(kAccount)->avatar.dwBuyFastFightCount, 2);
}

// The experience within a level is the Levelup row's need at most: past it the level goes
// up and the need is taken off, over several levels at once; the last row's level keeps
// what piles up.
TEST_F(DevServerAreas, ExperiencePastTheLevelupRowRaisesTheLevel) {
    struct Case {
        std::int32_t level, exp, wantLevel, wantExp;
    };
    for (const Case& k : {Case{1, 99, 1, 99}, Case{1, 100, 2, 0}, Case{1, 550, 3, 50}, Case{31, 200000, 31, 200000}}) {
        SAvatarInfoToClient a;
        a.dwPlayerLevel = k.level;
        a.dwExp = k.exp;
        devserver::raiseLevel(server->tables(), a);
        EXPECT_EQ(a.dwPlayerLevel, k.wantLevel) << k.level << "/" << k.exp;
        EXPECT_EQ(a.dwExp, k.wantExp) << k.level << "/" << k.exp;
    }
    // A won fight's 20 experience lifts 90 of 100 to the next level; the level comes last.
    auto p = seeded();
    p.avatar.dwPlayerLevel = 1;
    p.avatar.dwExp = 90;
    seed(p);
    auto c = enter();
    c->send(*PveAward::SNew(kAccount, 10101, 3, 1001, 80));
    const auto got = until<PveResult>(*c);
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwExp), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwPlayerLevel), (std::vector<std::int32_t>{2}));
    std::vector<int> order;
    for (const auto& m : got)
        if (auto* f = dynamic_cast<const AvatarField*>(m.get())) order.push_back(f->byType);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), SAvatarInfoToClient::ID_dwPlayerLevel);
}

// The arena lists the opponents around the player's rank; a won report against a better
// rank takes it, pushing the fights used, the rank and the new best rank before the reply.
TEST_F(DevServerAreas, AnArenaWinAgainstABetterRankTakesItAndPushesTheBestRankBeforeTheReply) {
    using List = GatewayClienAndGamePVP_Clien2GamePVPList;
    using ListRes = GatewayClienAndGamePVP_Game2ClienPVPList;
    using Atk = GatewayClienAndGamePVP_Clien2GamePVPAtk;
    using AtkRes = GatewayClienAndGamePVP_Game2ClienPVPAtkRes;
    auto p = seeded();
    p.avatar.dwPVPScore = p.avatar.dwPVP_MIN_Record = 120;
    p.avatar.dwPVPCount = 14;
    seed(p);
    auto c = enter();
    c->send(*List::SNew(kAccount, 1));
    const auto list = c->next<ListRes>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->dwMyPVPSocer, 120);
    ASSERT_FALSE(list->listOffPlayerInfo.empty());
    for (const auto& o : list->listOffPlayerInfo) {
        EXPECT_NE(o.dwPVPScore, 120);
        EXPECT_LE(std::abs(o.dwPVPScore - 120), 12);
    }
    const auto better = list->listOffPlayerInfo.front();
    ASSERT_LT(better.dwPVPScore, 120);
    struct Step {
        std::int32_t result;
        std::vector<std::int32_t> used, rank, best;
    };
    for (const Step& s : {Step{0, {15}, {better.dwPVPScore}, {better.dwPVPScore}},
                          Step{ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR, {}, {}, {}}}) {
        c->send(*Atk::SNew(kAccount, better.llAccountID, 1, 90));
        const auto got = until<AtkRes>(*c);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(dynamic_cast<const AtkRes*>(got.back().get())->dwResult, s.result) << "15 fights a day";
        EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwPVPCount), s.used);
        EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwPVPScore), s.rank);
        EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwPVP_MIN_Record), s.best);
    }
}

// A won plunder takes a try and pushes the fragment sought; composing takes the fragments
// (pushed) and gives the treasure before the reply, and is refused while some are missing.
TEST_F(DevServerAreas, APlunderWonPushesTheFragmentAndAComposeTakesThemForTheTreasure) {
    using Targets = GatewayClienAndGameBattle_Clien2GameCheckBebris;
    using TargetsRes = GatewayClienAndGameBattle_Game2ClienCheckBebris;
    using Grab = GatewayClienAndGameBattle_Clien2GameGrabBebris;
    using GrabRes = GatewayClienAndGameBattle_Game2ClienGrabBebris;
    using Compound = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
    using CompoundRes = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
    using UpdateBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
    using DeleteBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
    using CreateTreasure = GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;
    auto p = seeded();
    p.avatar.dwGrabSurplus = 5;
    p.fragments = {SBebrisInfoToClient{}};
    p.fragments[0].dwBebrisID = 42001;  // treasure 2001 needs three
    p.fragments[0].dwNum = 2;
    seed(p);
    auto c = enter();
    c->send(*Compound::SNew(kAccount, 2001));
    auto refused = c->next<CompoundRes>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->dwResult, ErrorCode::RESULTCODE_TREASURE_CREATE_MISSINGBEBRIS);
    c->send(*Targets::SNew(kAccount, 2001));
    const auto targets = c->next<TargetsRes>();
    ASSERT_TRUE(targets && !targets->listGrabPlayerInfoToClient.empty());
    const auto& t = targets->listGrabPlayerInfoToClient.front();
    EXPECT_EQ(t.dwBebrisID, 42001);
    c->send(*Grab::SNew(kAccount, t.llAccountID, t.dwBebrisID, 1, 0, 90));
    auto got = until<GrabRes>(*c);
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwGrabSurplus), (std::vector<std::int32_t>{4}));
    const UpdateBebris* up = nullptr;
    for (const auto& m : got)
        if (!up) up = dynamic_cast<const UpdateBebris*>(m.get());
    ASSERT_NE(up, nullptr) << "the fragment comes before the reply";
    EXPECT_EQ(up->dwValue, 3);
    c->send(*Compound::SNew(kAccount, 2001));
    got = until<CompoundRes>(*c);
    ASSERT_GE(got.size(), 3u);
    EXPECT_NE(dynamic_cast<const DeleteBebris*>(got[got.size() - 3].get()), nullptr);
    const auto* made = dynamic_cast<const CreateTreasure*>(got[got.size() - 2].get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pTreasureInfoToClient->dwTreasureID, 2001);
    EXPECT_EQ(dynamic_cast<const CompoundRes*>(got.back().get())->dwResult, 0);
}

// Every third run meets the next encounter of the table, every fourth pays double.
TEST_F(DevServerAreas, ExplorationRunsMeetEncountersInTurnAndSometimesPayDouble) {
    using Run = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
    using RunRes = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
    auto p = seeded();
    p.avatar.dwDescoverySurplus = 6;
    seed(p);
    auto c = enter();
    std::vector<std::int32_t> events, specials;
    for (int i = 0; i < 6; ++i) {
        c->send(*Run::SNew(kAccount));
        const auto got = until<RunRes>(*c);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwDescoverySurplus), (std::vector<std::int32_t>{5 - i}));
        const auto* r = dynamic_cast<const RunRes*>(got.back().get());
        ASSERT_NE(r, nullptr);
        events.push_back(r->dwEventID);
        specials.push_back(r->dwSpecial);
    }
    EXPECT_EQ(events, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(specials, (std::vector<std::int32_t>{1, 1, 1, 2, 1, 1}));
    c->send(*Run::SNew(kAccount));
    auto none = c->next<RunRes>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dwResult, ErrorCode::RESULTCODE_DESCOVERY_MISS_COUNT);
}

TEST_F(DevServerAreas, AUsedGiftCodeStaysUsedAcrossARestart) {
    seed(seeded());
    auto redeem = [&] {
        auto c = enter();
        c->send(*GiftCode::SNew(kAccount, std::string("DEVGIFT")));
        auto r = c->next<GiftCodeReply>();
        return r ? r->dwResult : -1;
    };
    EXPECT_EQ(redeem(), 0);
    restart();
    EXPECT_EQ(redeem(), ErrorCode::RESULTCODE_ALLWORLD_GIFTCODE_NULLITY);
    // The file keeps that it was used, not the code.
    std::ifstream in(dir.path() / "player-2-4242.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("DEVGIFT"), std::string::npos);
}

// As a real server does: the earlier connection goes, and the time it was online is not
// paid as offline reward to the new one.
TEST_F(DevServerAreas, ASecondLoginOfAnAccountClosesTheFirstConnection) {
    seed(seeded());
    auto first = enter();
    ASSERT_FALSE(first->closedNow());
    auto second = enter();
    ASSERT_FALSE(sync.empty());
    EXPECT_TRUE(dynamic_cast<const DataFinished*>(sync.back().get()));
    for (const auto& m : sync) EXPECT_EQ(dynamic_cast<const OfflineReward*>(m.get()), nullptr);
    EXPECT_EQ(first->nextAny(), nullptr);
    EXPECT_TRUE(first->closed);
    second->send(*CheckMight::SNew(kAccount, 1, 500));
    EXPECT_TRUE(second->next<MightResult>());
}

// A header that promises more than ever comes: the connection is closed once the frame has
// stalled for the server's time-out, not before.
TEST_F(DevServerAreas, AFrameThatStopsComingIsClosedAfterTheTimeOut) {
    seed(seeded());
    auto c = client();
    // The login and, in the same write, a header for 1,000 bytes followed by three.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(FrameWriter::encode(*GwLogin::SNew(kAccount), bytes));
    for (std::uint8_t b : {0xE8, 0x03, 34, 1, 1, 2, 3}) bytes.push_back(b);
    ASSERT_TRUE(c->sendBytes(bytes));
    ASSERT_TRUE(c->next<PlayerInfo>());
    for (int i = 0; i < 20; ++i) loop.turn();
    const std::int64_t stall = server->options().frameStallMs;
    loop.advance(stall - 1000);
    EXPECT_FALSE(c->closedNow());
    loop.advance(2000);
    for (int i = 0; i < 20 && !c->closedNow(); ++i) loop.turn();
    EXPECT_TRUE(c->closed);
    EXPECT_TRUE(logs.contains("devserver", "stalled"));
}
