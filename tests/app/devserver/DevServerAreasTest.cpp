// The development server's feature areas against a scripted client over loopback, the
// server on a manual clock in this process: every request today's client sends gets its
// answer, an unanswered one is logged once by name, it charges and pays what the client is
// told, pays mail attachments and spreads world-chat lines in the order the client relies
// on, keeps what it must across restarts, closes a connection its account left for
// another, and one whose frame stops coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevGameClient.h"
#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/model/csvData/Item.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/csvData/Vip.h"
#include "game/utils/DeviceZone.h"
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
using MailPush = GatewayClienAndGameMail_Game2ClientMailInfo;
using MailDeleted = GatewayClienAndGameMail_GameNotifyClientDeleteMail;
using Claim = GatewayClienAndGameMail_Clien2GameAttachmentMail;
using Claimed = GatewayClienAndGameMail_Game2ClienAttachmentMail;
using ItemCreated = GatewayClienAndGameItem_Game2ClienCreateItem;
using Say = GatewayClienAndGameCose_Client2GameCoseWorld;
using Said = GatewayClienAndGameCose_Game2ClientCoseWorldAck;
using ChatLine = GatewayClienAndGameCose_Game2ClientCoseWorld;
using ComposeHero = GatewayClientAndGameHero_Client2GameCompoundHero;
using ComposeHeroReply = GatewayClientAndGameHero_Game2ClientCompoundHero;
using ComposeEquip = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
using ComposeEquipReply = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
using Decompose = GatewayClientAndGameHero_Client2GameHeroDecompose;
using DecomposeReply = GatewayClientAndGameHero_Game2ClientHeroDecompose;
using SelectSection = GatewayClienAndGameBattle_Client2GameSelectSectionID;
using SectionSet = GatewayClienAndGameBattle_Game2ClientSelectSectionID;
using UseItem = GatewayClienAndGameUse_Clien2GameUseItemNew;
using ItemUsed = GatewayClienAndGameUse_Game2ClienUseReturn;

// The two halves of the id appear again in player-2-4242.json, the file name seed() writes to by
// default. Changing one without the other would leave the test account without its seeded
// character.
const Uint64 kAccount(2, 4242);
constexpr std::int32_t kNow = 1767225600;  // 2026-01-01, the server clock of these tests

// The result code of a reply of that class; -1 for any other message.
template <class Reply>
std::int32_t resultOf(const GNetPacket& m) {
    // The -1 for a foreign message lets a loop run each incoming packet through this and stop at
    // the first other value. The step tables below store an instantiation as a plain function
    // pointer, one for the reply class of each row.
    const auto* r = dynamic_cast<const Reply*>(&m);
    return r ? std::int32_t(r->dwResult) : -1;
}

// A player of the development tables' first chapter, in the data folder.
devserver::LoginSync seeded() {
    // Starts from the sample player and fixes the fields the tests calculate with. A test changes
    // what it needs on the returned copy and writes it with seed() before it logs in.
    auto p = devserver::LoginSync::sample(kAccount, "测试者");
    p.avatar.dwSectionID = p.avatar.dwOfflineSectionID = 1001;
    p.avatar.dwMapID = 10101;  // pays 100 coins and 20 experience a fight
    // The player left at the very moment the server's clock shows, so the time away is zero
    // seconds.
    p.avatar.dwLeaveTime = kNow;
    // The number of whole days since the epoch: 1767225600 / 86400 is exactly 20454. It marks the
    // daily counts as today's, so a test can seed, say, 14 arena fights used and have the server
    // go on from there.
    p.countsDay = kNow / 86400;
    p.offlineDrops.clear();
    return p;
}

// The tests follow one pattern: seed() writes a player file, enter() logs in and reads the sync
// away, then requests go out and the packets up to the reply are compared. Where it matters that a
// change is kept, restart() replaces the server and the new one is asked.
class DevServerAreas : public ::testing::Test {
protected:
    DevServerAreas() { start(); }

    // Servers started in one test share the temporary folder, so a later one finds what an earlier
    // one wrote. The server's date is held at kNow whatever the manual clock says; the clock still
    // drives the loop's timers.
    void start() {
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = dir.path().string();
        o.now = [] { return std::int64_t(kNow); };
        server = std::make_unique<devserver::DevServer>(net, o);
    }
    // The old server has to be destroyed before the new one is built, because it writes its
    // changed players on the way out. A plain assignment would construct the new server first,
    // while the file still held the old state.
    void restart() {
        server.reset();
        start();
    }
    // The stream is a temporary, so the file is closed and complete at the end of the statement. A
    // second player needs a file name of its own, as the world-chat test gives it.
    void seed(const devserver::LoginSync& p, const std::string& file = "player-2-4242.json") {
        std::ofstream(dir.path() / file, std::ios::binary) << p.toJson().dump(1);
    }
    // Port 0 stands for the gateway; the account port has to be passed in. The gateway port is
    // asked of the current server at each call, so clients made after restart() reach the new one.
    std::unique_ptr<devtest::DevGameClient> client(std::uint16_t port = 0) {
        return std::make_unique<devtest::DevGameClient>(port ? port : server->gatewayPort(), [this] { loop.turn(); });
    }
    // Gateway login and sync; the messages of the sync are kept in `sync`.
    std::unique_ptr<devtest::DevGameClient> enter(const Uint64& account = kAccount) {
        // Account login, then entering the game, in the order the server expects from a client.
        // The members sync and loginLines describe the latest login; a second enter() replaces
        // them, so a test that needs the first login's messages has to look at them before that.
        auto c = client();
        c->send(*GwLogin::SNew(account));
        auto info = c->next<PlayerInfo>();
        // A value of 0 says the account already has a character, so the player file must have been
        // seeded before. The check does not stop the login; the test runs on after a failure.
        EXPECT_TRUE(info && info->NeedCreate == 0);
        c->send(*EnterGame::SNew());
        sync.clear();
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            sync.push_back(m);
            if (dynamic_cast<const DataFinished*>(m.get())) break;
        }
        // The world-chat lines every login hears come after the sync.
        loginLines.clear();
        // These three are read away here so that they do not stand in front of the first answer a
        // test reads. If fewer came, the read would wait out the client's five-second deadline and
        // store a null.
        for (int i = 0; i < 3; ++i) loginLines.push_back(c->nextAny());
        return c;
    }
    // Everything the server sends up to and including the first message of type T.
    template <class T>
    std::vector<GNetPacketPtr> until(devtest::DevGameClient& c) {
        // Takes the client as an argument because some tests hold two connections. It stops at T
        // or at the first null, so the last element is a T only if one came; tests that depend on
        // it check the cast.
        std::vector<GNetPacketPtr> got;
        for (auto m = c.nextAny(); m; m = c.nextAny()) {
            got.push_back(m);
            if (dynamic_cast<const T*>(m.get())) break;
        }
        return got;
    }
    // Avatar and account updates number their fields separately, so the flag decides which class
    // is looked at. The values come back in order of arrival, and a comparison with {150}
    // therefore also proves that the field was pushed once; an empty list proves that it was not
    // pushed.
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
    // Counts lines instead of merely finding one, so that a test can tell a request logged once
    // from one logged each time it came.
    std::size_t unansweredLines(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& l : logs.lines)
            if (l.channel == "devserver" && l.text.find("no area answers " + name) != std::string::npos) ++n;
        return n;
    }

    // Declared first, so the capture exists before the server starts and is destroyed after it.
    // Lines the server logs while it shuts down are still collected.
    testsupport::LogCapture logs;
    // Stands above the server so that it outlives it: the server writes changed players into this
    // folder when it is destroyed.
    testsupport::ScopedTempDir dir;
    rt::ManualClock clock;
    // Loop, network context and server each use the member before them, and C++ destroys them in
    // the reverse order. Moving the server above the loop would leave it running on a destroyed
    // one at the end of a test.
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    std::unique_ptr<devserver::DevServer> server;
    std::vector<GNetPacketPtr> sync;
    std::vector<GNetPacketPtr> loginLines;
};

}  // namespace

// The requests the client sends today, each with the reply its sender awaits (none for the
// notices). Each is followed by a might check (itself one of them), so the server has
// handled it when that check's answer comes; nothing may be logged as unanswered.
TEST_F(DevServerAreas, EveryRequestTheClientSendsIsAnswered) {
    seed(seeded());
    auto c = enter();
    // Requests are kept as base pointers so that one table can hold all the message classes, and
    // the reply is kept as its packet key, which can be compared without a cast.
    struct Row {
        GNetPacketPtr request;
        std::string reply;  // its key; empty: a notice, nothing comes back
    };
    const Uint64 me = kAccount;
    using namespace std::string_literals;
    // The rows run in order on one player, and just the arrival of the reply is checked, not its
    // result. A refusal therefore counts as an answer, as for the gift code that does not exist. A
    // new request of the client belongs here together with its reply's key.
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
        {GatewayClientAndGameHero_Client2GameUplevelHero::SNew(me, 0, std::vector<std::int32_t>{13}),
         GatewayClientAndGameHero_Game2ClientUplevelHero::SPacketKey()},
        {GatewayClientAndGameHero_Client2GameUpclassHero::SNew(me, 0, 12),
         GatewayClientAndGameHero_Game2ClientUpclassHero::SPacketKey()},
        {GatewayClientAndGameHero_Client2GameUpsoaringHero::SNew(me, 0),
         GatewayClientAndGameHero_Game2ClientUpsoaringHero::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameCutBossHP::SNew(me, 0),
         GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameBossInfo::SNew(me, 8001),
         GatewayClienAndGameBattle_Game2ClienBossInfo::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameEnhanceMorale::SNew(me, 0),
         GatewayClienAndGameBattle_Game2ClienEnhanceMorale::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameHurtRankList::SNew(me),
         GatewayClienAndGameBattle_Game2ClienHurtRankList::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GamePriorPeriod::SNew(me, 8002),
         GatewayClienAndGameBattle_Game2ClienPriorPeriod::SPacketKey()},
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
        {GatewayClientAndGameHero_Client2GameMoveHero::SNew(me, 0, 12),
         GatewayClientAndGameHero_Game2ClientMoveHero::SPacketKey()},
        {GatewayClientAndGameEquipment_Client2GameMoveEquipment::SNew(me, 36, 0),
         GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SPacketKey()},
        {GatewayClientAndGameTreasure_Client2GameMoveTreasure::SNew(me, 36, 0),
         GatewayClientAndGameTreasure_Game2ClientMoveTreasure::SPacketKey()},
        {GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat::SNew(), ""},
        {ComposeHero::SNew(me, 9012), ComposeHeroReply::SPacketKey()},
        {ComposeEquip::SNew(me, 1001), ComposeEquipReply::SPacketKey()},
        {Decompose::SNew(me, std::vector<std::int32_t>{12}), DecomposeReply::SPacketKey()},
        {GatewayClienAndGameBuyCount_Clien2GameBuyPower::SNew(me),
         GatewayClienAndGameBuyCount_Game2ClienBuyPower::SPacketKey()},
        {GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount::SNew(me),
         GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount::SPacketKey()},
        {GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount::SNew(me),
         GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount::SPacketKey()},
        {GatewayClienAndGameBattle_Clien2GameGrabAddCount::SNew(me),
         GatewayClienAndGameBattle_Game2ClienGrabAddCount::SPacketKey()},
        {GatewayClienAndGameBattle_Client2GameBuyBossCount::SNew(me, 1),
         GatewayClienAndGameBattle_Game2ClientBuyBossCount::SPacketKey()},
        {SelectSection::SNew(me, 1001), SectionSet::SPacketKey()},
        {UseItem::SNew(me, 80001, 1), ItemUsed::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward::SPacketKey()},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive::SNew(me),
         GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive::SPacketKey()},
        {GatewayClienAndGamePay_Client2GameRunrestitution::SNew(me),
         GatewayClienAndGamePay_Game2ClientRunrestitution::SPacketKey()},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo::SNew(me),
         GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo::SPacketKey()},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter::SNew(me),
         GatewayClienAndGameKlotski_Game2ClienKlotskiEnter::SPacketKey()},
        {GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute::SNew(me, 0),
         GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute::SPacketKey()},
        {GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward::SNew(me, 1),
         GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward::SPacketKey()},
        {GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel::SNew(me),
         GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel::SPacketKey()},
        {GatewayClienAndGameStorehouse_Clien2GameGetStorehouse::SNew(me),
         GatewayClienAndGameStorehouse_Game2ClienGetStorehouse::SPacketKey()},
        {GatewayClienAndGameStorehouse_Clien2GameSetHard::SNew(me, SStorehousePVEToClient{}),
         GatewayClienAndGameStorehouse_Game2ClienSetHard::SPacketKey()},
        {GatewayClienAndGameStorehouse_Client2GameOverStorehouse::SNew(me, 2202),
         GatewayClienAndGameStorehouse_Game2ClientOverStorehouse::SPacketKey()},
        {GatewayClienAndGameStorehouse_Client2GameCedeStorehouse::SNew(me, 2101),
         GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse::SPacketKey()},
    };
    for (const auto& row : gateway) {
        SCOPED_TRACE(row.request->ClassName());
        ASSERT_TRUE(c->send(*row.request));
        // The might check goes out right behind the request on the same connection. As the server
        // answers in order, its result marks the point by which the request's own reply must have
        // come, and a notice without a reply needs no waiting for a timeout.
        ASSERT_TRUE(c->send(*CheckMight::SNew(me, 1, 500)));
        auto got = until<MightResult>(*c);
        ASSERT_FALSE(got.empty());
        // until() also ends on a closed connection or a passed deadline. The type of the last
        // message tells the marker from a stream that broke off.
        ASSERT_NE(dynamic_cast<const MightResult*>(got.back().get()), nullptr) << "no answer came";
        if (!row.reply.empty()) {
            // The last element is the might result itself, so the search stops before it. The list
            // is known not to be empty here, which makes end() - 1 valid.
            const bool replied = std::any_of(got.begin(), got.end() - 1,
                                             [&](const GNetPacketPtr& m) { return m->PacketKey() == row.reply; });
            EXPECT_TRUE(replied) << "no " << row.reply;
        }
    }
    // The table holds one heartbeat row. A heartbeat brings no packet that the client could check,
    // so the server's own counter has to show that it was taken.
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
    // The account requests go to a port of their own over a second connection. The gateway client
    // stays open meanwhile.
    auto a = client(server->accountPort());
    for (const auto& row : account) {
        SCOPED_TRACE(row.request->ClassName());
        ASSERT_TRUE(a->send(*row.request));
        bool replied = false;
        // There is no might check on this port, so the loop reads until the awaited key comes or
        // nextAny() gives null. Other messages on the way are passed over.
        while (!replied) {
            auto m = a->nextAny();
            if (!m) break;
            replied = m->PacketKey() == row.reply;
        }
        EXPECT_TRUE(replied);
    }
    // One pass over the log covers both tables. A request that no area handled would leave its
    // line here even if some other message had satisfied the loop above.
    for (const auto& l : logs.lines) EXPECT_EQ(l.text.find("no area answers"), std::string::npos) << l.text;
}

// A request without a handler must neither close the connection nor flood the log. The same one is
// sent three times, and the might check behind them proves that the server got past all three and
// still answers.
TEST_F(DevServerAreas, ARequestNoAreaAnswersIsLoggedOnceByName) {
    seed(seeded());
    auto c = enter();
    using Info = GatewayClienAndGameDescovery_Clien2GameDescoveryInfo;
    for (int i = 0; i < 3; ++i) c->send(*Info::SNew(kAccount));
    c->send(*CheckMight::SNew(kAccount, 1, 500));
    ASSERT_FALSE(until<MightResult>(*c).empty());
    // Three requests and one line: the server remembers which names it has already reported. The
    // lookup by family and packet id below must agree with that and deny an answer for this
    // message.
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
    // The steps build on each other. From 200 diamonds the first fight leaves 150 and the second,
    // at 100, leaves 50. The third would cost 150, so it is refused and the balance stays at 50
    // with nothing pushed.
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
    // The new server knows the player just from the file. Finding 50 diamonds and a count of 2
    // shows that both purchases were saved and that the refused third was not counted.
    restart();
    auto c2 = enter();
    EXPECT_EQ(server->players().find(kAccount)->accountInfo.dwGold, 50);
    EXPECT_EQ(server->players().find(kAccount)->avatar.dwBuyFastFightCount, 2);
}

// The line-up moves swap two slots of the logged-in account's player, whatever account the
// body names: the slot pushes first (the leaving record parked above 1000), then the reply;
// a move the screens never offer is refused with its code and changes nothing.
TEST_F(DevServerAreas, ALineUpMoveSwapsTwoSlotsPushesFirstAndRefusesWhatTheScreensNeverOffer) {
    using namespace devserver;
    auto p = seeded();
    p.avatar.dwPlayerLevel = 20;  // treasure slot 0 open, 1 not
    using H = SHeroInfoToClient;
    using E = SEquipmentInfoToClient;
    using T = STreasureInfoToClient;
    // The values are id, slot and level. Heroes from slot 12 on lie in the bag, as do pieces and
    // treasures from slot 36 on. Hero 9001 is here twice, at level 12 in the line-up and at level
    // 5 in the bag, so the level later tells which copy went where.
    p.heroes = {record<H>({9001, 0, 12}), record<H>({9007, 1, 11}), record<H>({9001, 12, 5}), record<H>({9107, 13, 4})};
    p.equipment = {record<E>({1001, 0, 5}), record<E>({1004, 36, 3}), record<E>({1002, 37, 1})};
    p.treasures = {record<T>({2001, 0, 1}), record<T>({2001, 36}), record<T>({2002, 37})};
    seed(p);
    auto c = enter();
    const Uint64 stranger(9, 9);  // the body's account: not the one logged in
    using MoveHero = GatewayClientAndGameHero_Client2GameMoveHero;
    using MoveEquipment = GatewayClientAndGameEquipment_Client2GameMoveEquipment;
    using MoveTreasure = GatewayClientAndGameTreasure_Client2GameMoveTreasure;
    using HeroSlot = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
    using EquipSlot = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
    using TreasureSlot = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
    struct Case {
        const char* what;
        GNetPacketPtr move;
        std::int32_t result;
        std::vector<std::pair<std::int32_t, std::int32_t>> pushes;  // (slot, new slot), in order
    };
    // The cases run in order on one player. In a swap the record in the first slot named is parked
    // at that slot plus 1000: moving 36 to 0 pushes 36 to 1036, 0 to 36 and 1036 to 0. Applied one
    // by one, these never put two records in one slot. An empty target needs a single push, as 37
    // to 1 shows.
    const Case cases[] = {
        {"a copy into the line-up", MoveHero::SNew(stranger, 0, 12), 0, {{0, 1000}, {12, 0}, {1000, 12}}},
        {"a second hero of slot 1's base", MoveHero::SNew(stranger, 0, 13), ErrorCode::RESULTCODE_HERO_ABNORMAL_DESTINATPOS, {}},
        {"a line-up hero chosen", MoveHero::SNew(stranger, 12, 0), ErrorCode::RESULTCODE_HERO_ABNORMAL_POS, {}},
        {"a piece into its part's slot", MoveEquipment::SNew(stranger, 36, 0), 0, {{36, 1036}, {0, 36}, {1036, 0}}},
        {"a piece of another part", MoveEquipment::SNew(stranger, 37, 0), ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_DESTINATPOS, {}},
        {"a piece into an empty slot", MoveEquipment::SNew(stranger, 37, 1), 0, {{37, 1}}},
        {"the worn kind exchanged", MoveTreasure::SNew(stranger, 36, 0), 0, {{36, 1036}, {0, 36}, {1036, 0}}},
        {"a treasure slot still locked", MoveTreasure::SNew(stranger, 37, 1), ErrorCode::RESULTCODE_TREASURE_ABNORMAL_DESTINATPOS, {}},
        {"a treasure no one holds", MoveTreasure::SNew(stranger, 40, 0), ErrorCode::RESULTCODE_TREASURE_NONENTITY_POS, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(c->send(*row.move));
        // Heroes, pieces and treasures each have their own move reply. The family of the request
        // picks the key to wait for, so one loop serves the three kinds.
        const std::string replyKey = row.move->FamilyID() == MoveHero::SFamilyID
                                         ? GatewayClientAndGameHero_Game2ClientMoveHero::SPacketKey()
                                     : row.move->FamilyID() == MoveEquipment::SFamilyID
                                         ? GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SPacketKey()
                                         : GatewayClientAndGameTreasure_Game2ClientMoveTreasure::SPacketKey();
        std::vector<std::pair<std::int32_t, std::int32_t>> pushes;
        std::optional<std::int32_t> result;
        // Pushes are collected until the reply arrives, so one that came after the reply would be
        // absent from the list and fail the comparison. A null from nextAny() leaves result unset,
        // which the assertion behind the loop reports.
        while (!result) {
            auto m = c->nextAny();
            if (!m) break;
            if (auto* h = dynamic_cast<const HeroSlot*>(m.get())) pushes.emplace_back(h->dwHeroPos, h->dwValue);
            if (auto* e = dynamic_cast<const EquipSlot*>(m.get())) pushes.emplace_back(e->dwEquipmentPos, e->dwValue);
            if (auto* t = dynamic_cast<const TreasureSlot*>(m.get())) pushes.emplace_back(t->dwTreasurePos, t->dwValue);
            if (m->PacketKey() == replyKey) {
                auto* f = dynamic_cast<const GatewayClientAndGameHero_Game2ClientMoveHero*>(m.get());
                auto* g = dynamic_cast<const GatewayClientAndGameEquipment_Game2ClientMoveEquipment*>(m.get());
                auto* t = dynamic_cast<const GatewayClientAndGameTreasure_Game2ClientMoveTreasure*>(m.get());
                // The key matched one of the three reply classes, so one of these casts has
                // succeeded. If it is neither f nor g it is t, which is why t is followed without
                // a test.
                result = f ? f->dwResult : g ? g->dwResult : t->dwResult;
                // The reply must carry the logged-in account although the request named a
                // stranger. That shows the server takes the player from the connection and not
                // from the body.
                EXPECT_EQ(f ? f->llAccountID : g ? g->llAccountID : t->llAccountID, kAccount);
            }
        }
        ASSERT_TRUE(result.has_value()) << "no reply";
        EXPECT_EQ(*result, row.result);
        EXPECT_EQ(pushes, row.pushes);
    }
    // Kept in the player file.
    restart();
    auto c2 = enter();
    const auto& kept = *server->players().find(kAccount);
    // Looks a hero up by slot and not by its index, because a move changes the slot and says
    // nothing about the order of the list. An empty slot gives -1, which fails either comparison
    // below.
    auto levelAt = [&](std::int32_t pos) {
        for (const auto& h : kept.heroes)
            if (h.dwPos == pos) return h.dwLevel;
        return -1;
    };
    // The levels have changed places: 5 now stands in slot 0 and 12 in slot 12. The records moved
    // as a whole, and the refused moves after the first one left them alone.
    EXPECT_EQ(levelAt(0), 5);
    EXPECT_EQ(levelAt(12), 12);
}

// The experience within a level is the Levelup row's need at most: past it the level goes
// up and the need is taken off, over several levels at once; the last row's level keeps
// what piles up.
TEST_F(DevServerAreas, ExperiencePastTheLevelupRowRaisesTheLevel) {
    struct Case {
        std::int32_t level, exp, wantLevel, wantExp;
    };
    // Level 1 needs 100 and level 2 needs 400. So 99 stays, exactly 100 becomes level 2 with 0
    // left, and 550 pays 100 and then 400 and ends at level 3 with 50. Level 31 is the last row,
    // so its 200000 is neither spent nor cut.
    for (const Case& k : {Case{1, 99, 1, 99}, Case{1, 100, 2, 0}, Case{1, 550, 3, 50}, Case{31, 200000, 31, 200000}}) {
        SAvatarInfoToClient a;
        a.dwPlayerLevel = k.level;
        a.dwExp = k.exp;
        // Called directly with the server's tables, without a client, so the arithmetic is tested
        // apart from the pushes. The record is changed in place.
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
    // 90 + 20 is 110, and the level takes 100 of it. Just the remaining 10 is pushed, once; the
    // client does not see the 110 in between.
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwExp), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwPlayerLevel), (std::vector<std::int32_t>{2}));
    // Records the field number of each avatar push in order of arrival, so that the last entry
    // shows nothing was pushed after the level.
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
    // Rank and best rank start equal, so a win has to move both. With 14 fights used there is one
    // left of the day's 15: the first report below spends it, and the second must be refused for
    // the count.
    p.avatar.dwPVPScore = p.avatar.dwPVP_MIN_Record = 120;
    p.avatar.dwPVPCount = 14;
    seed(p);
    auto c = enter();
    c->send(*List::SNew(kAccount, 1));
    const auto list = c->next<ListRes>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->dwMyPVPSocer, 120);
    ASSERT_FALSE(list->listOffPlayerInfo.empty());
    // The offered opponents stand within 12 ranks on either side, from 108 to 132, and the
    // player's own rank is not among them.
    for (const auto& o : list->listOffPlayerInfo) {
        EXPECT_NE(o.dwPVPScore, 120);
        EXPECT_LE(std::abs(o.dwPVPScore - 120), 12);
    }
    // A smaller number is a better rank. The test needs such an opponent to win against, and it
    // takes the first entry, so the list has to begin with the better ranks.
    const auto better = list->listOffPlayerInfo.front();
    ASSERT_LT(better.dwPVPScore, 120);
    struct Step {
        std::int32_t result;
        std::vector<std::int32_t> used, rank, best;
    };
    // The win pushes 15 fights used and gives the opponent's rank as both the rank and the best
    // rank. The second report names the same opponent and must push none of the three fields.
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
    // Two of the three needed, so that the compose below is refused first and succeeds once the
    // plunder has brought the third. Nothing else in the player changes between the two attempts.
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
    // A reference into the reply that targets holds, so that pointer has to stay alive until the
    // plunder request has been built. The request repeats the account and fragment the server
    // offered.
    const auto& t = targets->listGrabPlayerInfoToClient.front();
    EXPECT_EQ(t.dwBebrisID, 42001);
    c->send(*Grab::SNew(kAccount, t.llAccountID, t.dwBebrisID, 1, 0, 90));
    auto got = until<GrabRes>(*c);
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwGrabSurplus), (std::vector<std::int32_t>{4}));
    // Keeps the first fragment push. The pointer leads into a packet owned by got, so it must not
    // be used after got is assigned again for the compose.
    const UpdateBebris* up = nullptr;
    for (const auto& m : got)
        if (!up) up = dynamic_cast<const UpdateBebris*>(m.get());
    ASSERT_NE(up, nullptr) << "the fragment comes before the reply";
    // The push carries the new number in the stack, 2 + 1, and not the amount won.
    EXPECT_EQ(up->dwValue, 3);
    c->send(*Compound::SNew(kAccount, 2001));
    got = until<CompoundRes>(*c);
    // The three messages are counted from the end because others may stand before them: the
    // fragment stack's deletion, the new treasure, the reply. The size check keeps the index of
    // the third from the end valid. The stack is deleted because 3 - 3 leaves nothing.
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
    // Exactly as many tries as the loop makes runs. Each run pushes the tries left, from 5 down to
    // 0, and the seventh request after the loop then meets an empty count.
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
    // Encounters come on the third and sixth run, with ids 1 and 2, since the table is walked in
    // order. The fourth run alone carries the 2 for double pay. Both lists are fixed, so the
    // outcome depends on the count of runs and not on chance.
    EXPECT_EQ(events, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(specials, (std::vector<std::int32_t>{1, 1, 1, 2, 1, 1}));
    c->send(*Run::SNew(kAccount));
    auto none = c->next<RunRes>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dwResult, ErrorCode::RESULTCODE_DESCOVERY_MISS_COUNT);
}

TEST_F(DevServerAreas, AUsedGiftCodeStaysUsedAcrossARestart) {
    seed(seeded());
    // Logs in anew for each attempt, so it works before and after restart(). No answer gives -1,
    // which matches neither of the results expected below.
    auto redeem = [&] {
        auto c = enter();
        c->send(*GiftCode::SNew(kAccount, std::string("DEVGIFT")));
        auto r = c->next<GiftCodeReply>();
        return r ? r->dwResult : -1;
    };
    EXPECT_EQ(redeem(), 0);
    restart();
    // This server instance has never seen the code, so the refusal can come from the player file
    // alone.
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
    // closedNow() does not wait, and it keeps bytes that had already come for the next read. The
    // check shows that the connection was open until the second login.
    ASSERT_FALSE(first->closedNow());
    auto second = enter();
    ASSERT_FALSE(sync.empty());
    EXPECT_TRUE(dynamic_cast<const DataFinished*>(sync.back().get()));
    // The sync member now belongs to the second login. An offline reward in it would mean that the
    // time spent on the first connection had been counted as time away.
    for (const auto& m : sync) EXPECT_EQ(dynamic_cast<const OfflineReward*>(m.get()), nullptr);
    // Drains the first connection. A message found here would be something sent after the account
    // had moved on, and is reported with its text; the loop ends on the null that comes with the
    // close, which also sets closed.
    for (auto m = first->nextAny(); m; m = first->nextAny()) ADD_FAILURE() << "after the second login: " << m->toString();
    EXPECT_TRUE(first->closed);
    // Shows that closing the old connection did not take the account's new session with it.
    second->send(*CheckMight::SNew(kAccount, 1, 500));
    EXPECT_TRUE(second->next<MightResult>());
}

// A claim pays the mail's attachments (a currency as its field, an item onto its stack),
// deletes the mail and then replies; a mail it no longer has is refused, and the next
// login's sync leaves it out.
TEST_F(DevServerAreas, AMailClaimPushesTheAttachmentsAndTheDeleteBeforeItsReply) {
    auto p = seeded();
    SMailInfoToClient mail;
    mail.dwKey = 5;
    mail.szTextFile = "礼物";
    // The two attachments take different paths: 300 of 90001 are paid as coins into an avatar
    // field, while two of 60001 become an item.
    for (auto [id, n] : {std::pair{90001, 300}, std::pair{60001, 2}}) {
        SMailAccessoriesInfo a;
        a.dwAccessoriesID = id;
        a.dwAccessoriesNum = n;
        mail.listAccessories.push_back(a);
    }
    p.mails = {mail};
    // With an empty bag the attached item cannot join a stack, so it has to arrive as a newly
    // created one, which is what the test looks for.
    p.items = {};
    const std::int32_t coins = p.avatar.dwMoney;
    seed(p);
    auto c = enter();
    EXPECT_EQ(std::count_if(sync.begin(), sync.end(), [](auto& m) { return dynamic_cast<const MailPush*>(m.get()); }), 1);
    c->send(*Claim::SNew(kAccount, 5));
    const auto got = until<Claimed>(*c);
    // At least four messages: the coins, the created item, the mail's deletion and the reply. The
    // last two are addressed from the end, so further pushes before them do no harm.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(dynamic_cast<const Claimed&>(*got.back()).dwResult, 0);
    auto* deleted = dynamic_cast<const MailDeleted*>(got[got.size() - 2].get());
    ASSERT_NE(deleted, nullptr) << "the delete push comes right before the reply";
    EXPECT_EQ(deleted->dwKey, 5);
    EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwMoney), (std::vector<std::int32_t>{coins + 300}));
    const ItemCreated* item = nullptr;
    for (const auto& m : got)
        if (auto* i = dynamic_cast<const ItemCreated*>(m.get())) item = i;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pItemInfoToClient->dwItemID, 60001);
    EXPECT_EQ(item->pItemInfoToClient->dwNum, 2);
    // The same key again on the same connection. The refusal is what keeps attachments from being
    // paid twice.
    c->send(*Claim::SNew(kAccount, 5));
    const auto again = c->next<Claimed>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->dwResult, ErrorCode::MAIL_NO_EXIST);
    // The fresh login replaces sync, which is then searched for mail pushes again. None may be
    // left, as the player had this one mail.
    auto next = enter();
    EXPECT_EQ(std::count_if(sync.begin(), sync.end(), [](auto& m) { return dynamic_cast<const MailPush*>(m.get()); }), 0);
}

// A new character has a mail with two attachments of the tables and one without, and the
// chat notice on.
TEST_F(DevServerAreas, ANewCharacterHasTwoMailsAndTheChatNoticeOn) {
    // Built directly from the tables, with no client or file involved, so the test sees the record
    // as it is before a login can change it.
    const auto p = devserver::newPlayer(server->tables(), "新人", 101, kNow);
    ASSERT_EQ(p.mails.size(), 2u);
    EXPECT_EQ(p.mails[0].listAccessories.size(), 2u);
    for (const auto& a : p.mails[0].listAccessories)
        EXPECT_NE((server->tables().getAppointData<Item, "ItemID">(CsvValue(a.dwAccessoriesID))), nullptr) << a.dwAccessoriesID;
    EXPECT_TRUE(p.mails[1].listAccessories.empty());
    // Claims and deletions name a mail by its key, so two mails with one key could not be told
    // apart.
    EXPECT_NE(p.mails[0].dwKey, p.mails[1].dwKey);
    EXPECT_EQ(p.avatar.dwIsCosePointOut, 1);
}

// Several screens give the new character what they work on: no two of its heroes, pieces,
// treasures or item stacks share a slot (the client keeps the first record of a slot only).
TEST_F(DevServerAreas, ANewCharactersRecordsEachHaveASlotOfTheirOwn) {
    const auto p = devserver::newPlayer(server->tables(), "新人", 101, kNow);
    // A set refuses a value it already holds, and the second part of insert's result then is
    // false. The lambda is generic because the four record types have nothing in common here but
    // their slot.
    auto unique = [](const auto& records, const char* what) {
        std::set<std::int32_t> seen;
        for (const auto& r : records) EXPECT_TRUE(seen.insert(r.dwPos).second) << what << " at slot " << r.dwPos;
    };
    unique(p.heroes, "hero");
    unique(p.equipment, "piece");
    unique(p.treasures, "treasure");
    unique(p.items, "item stack");
}

// The client keeps one record per fragment and counts an item by its first stack: a new
// character holds each in one stack, however many screens stocked it.
TEST_F(DevServerAreas, ANewCharacterHoldsEachFragmentAndEachItemInOneStack) {
    const auto p = devserver::newPlayer(server->tables(), "新人", 101, kNow);
    // Uniqueness is checked on the item's id rather than its slot. Two stacks of one item in
    // different slots would pass the slot test above and fail here.
    std::set<std::int32_t> fragments, items;
    for (const auto& f : p.fragments) EXPECT_TRUE(fragments.insert(f.dwBebrisID).second) << "fragment " << f.dwBebrisID;
    for (const auto& i : p.items) EXPECT_TRUE(items.insert(i.dwItemID).second) << "item " << i.dwItemID;
}

// What a new character is given to try is enough for each: the class-9 hero breaks through
// and then the class-9 piece stars up (both eat item 60008), the class-9 five-star hero is
// deified (eating 60005 as the star-up does), and the complete fragment stack composes its
// piece and is gone.
TEST_F(DevServerAreas, ANewCharacterCanBreakThroughStarUpDeifyAndComposeInTurn) {
    using Soar = GatewayClientAndGameHero_Client2GameUpsoaringHero;
    using SoarR = GatewayClientAndGameHero_Game2ClientUpsoaringHero;
    using UpEquip = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
    using UpEquipR = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
    auto p = devserver::newPlayer(server->tables(), "新人", 101, kNow);
    // The fresh character is given the test's account so that it matches the file name seed() uses
    // and the login finds it.
    p.account = kAccount;
    p.avatar.dwFirstHeroID = 9001;
    // The slots are looked up by id and class instead of being written down, so reordering what a
    // new character gets does not break the test. A record that is not found leaves -1, and the
    // assertions stop the test before a request is sent with it.
    std::int32_t hero = -1, piece = -1, fiveStar = -1;
    for (const auto& h : p.heroes) {
        if (h.dwHeroID == 9007 && h.dwClass == 9) hero = h.dwPos;
        if (h.dwHeroID == 9107 && h.dwClass == 9) fiveStar = h.dwPos;
    }
    for (const auto& e : p.equipment)
        if (e.dwEquipmentID == 1004 && e.dwClass == 9) piece = e.dwPos;
    ASSERT_GE(hero, 0);
    ASSERT_GE(piece, 0);
    ASSERT_GE(fiveStar, 0);
    seed(p);
    auto c = enter();
    c->send(*Soar::SNew(kAccount, hero));
    auto got = until<SoarR>(*c);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(resultOf<SoarR>(*got.back()), 0);
    // The requests run on one player without a refill in between, so each success also shows that
    // the steps before it left enough material. Asking from a freshly seeded player each time
    // would miss a shortage.
    c->send(*UpEquip::SNew(kAccount, piece, 0));
    got = until<UpEquipR>(*c);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(resultOf<UpEquipR>(*got.back()), 0);
    c->send(*Soar::SNew(kAccount, fiveStar));
    got = until<SoarR>(*c);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(resultOf<SoarR>(*got.back()), 0);
    c->send(*ComposeEquip::SNew(kAccount, 1004));
    got = until<ComposeEquipReply>(*c);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(resultOf<ComposeEquipReply>(*got.back()), 0);
    // Checked on the server's own record: 41004 must be absent, not present with a count of zero.
    for (const auto& f : server->players().find(kAccount)->fragments) EXPECT_NE(f.dwBebrisID, 41004);
}

// A recorded player (the one player of a server without a data folder) whose file gives no
// time of leaving was never away: the offline report counts from its own clock.
TEST_F(DevServerAreas, ARecordedPlayerWithoutALeaveTimeWasNeverAway) {
    auto p = devserver::LoginSync::sample(kAccount, "记录者");
    // The player must have something to be paid for an absence, or the test would say nothing
    // about the missing time.
    ASSERT_FALSE(p.offlineDrops.empty());
    auto j = p.toJson();
    // The key is removed from the JSON, since a leave time of 0 in the file would be a value and
    // not a missing one.
    j["avatar"].erase("dwLeaveTime");
    const fs::path file = dir.path() / "recorded.json";
    std::ofstream(file, std::ios::binary) << j.dump(1);
    server.reset();
    // Neither a data folder nor a clock is set here. The server is then expected to take its time
    // from the recorded player, which is why the checks compare with p.nowTime and not with kNow.
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    o.playerFile = file.string();
    server = std::make_unique<devserver::DevServer>(net, o);
    auto c = enter();
    const GatewayClienAndGameData_Game2ClienSendAvatarInfo* avatar = nullptr;
    for (const auto& m : sync)
        if (auto* a = dynamic_cast<const GatewayClienAndGameData_Game2ClienSendAvatarInfo*>(m.get())) avatar = a;
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->stAvatarInfoToClient, nullptr);
    EXPECT_EQ(avatar->dwNowTime, p.nowTime);
    // The leave time sent equals the time now, so the client works out an absence of zero seconds.
    EXPECT_EQ(avatar->stAvatarInfoToClient->dwLeaveTime, p.nowTime);
}

// Every login hears three lines, one of them holding markup; a line goes to every player
// in the game, the writer too, before its acknowledgement; a line of blanks is refused and
// goes to nobody.
TEST_F(DevServerAreas, AWorldChatLineGoesToEveryPlayerInTheGameThenItsAck) {
    const Uint64 other(2, 4243);
    seed(seeded());
    auto q = devserver::LoginSync::sample(other, "旁听者");
    q.offlineDrops.clear();
    // The second player needs a file of its own. Writing it under the default name would overwrite
    // the first player.
    seed(q, "player-2-4243.json");
    auto a = enter();
    ASSERT_EQ(loginLines.size(), 3u);
    // The lines must be looked at before the second login, which fills loginLines again. Markup
    // may stand in the name or in the text, so both are searched for an opening bracket.
    bool markup = false;
    for (const auto& m : loginLines) {
        auto* l = dynamic_cast<const ChatLine*>(m.get());
        ASSERT_NE(l, nullptr);
        markup = markup || (l->szName + l->szMessage).find('<') != std::string::npos;
    }
    EXPECT_TRUE(markup);
    // The listener has to be in the game before the first line is written, otherwise there would
    // be nobody but the writer to hear it.
    auto b = enter(other);
    a->send(*Say::SNew(kAccount, std::string("大家好")));
    const auto own = until<Said>(*a);
    // Exactly two messages: the writer's own line and then the acknowledgement. A line that came
    // after the acknowledgement would not be in this list.
    ASSERT_EQ(own.size(), 2u);
    auto* line = dynamic_cast<const ChatLine*>(own[0].get());
    ASSERT_NE(line, nullptr);
    // The request carries an account and a text but no name, so this name was filled in by the
    // server from the player's record.
    EXPECT_EQ(line->szName, "测试者");
    EXPECT_EQ(line->szMessage, "大家好");
    EXPECT_EQ(dynamic_cast<const Said&>(*own[1]).dwResult, 0);
    auto heard = b->next<ChatLine>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->szMessage, "大家好");
    a->send(*Say::SNew(kAccount, std::string("   ")));
    // Reads the very next message instead of skipping to the acknowledgement. With next<Said>() a
    // line sent before the refusal would be passed over unnoticed.
    const auto refused = a->nextAny();
    ASSERT_TRUE(refused);
    auto* ack = dynamic_cast<const Said*>(refused.get());
    ASSERT_NE(ack, nullptr) << "no line before the refusal";
    EXPECT_NE(ack->dwResult, 0);
    a->send(*Say::SNew(kAccount, std::string("再见")));
    // next<ChatLine>() returns the oldest line not yet read. Had the blanks been passed on, they
    // would come out here in place of the later text, so no wait for silence is needed.
    heard = b->next<ChatLine>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->szMessage, "再见") << "the refused line reached nobody";
}

// A header that promises more than ever comes: the connection is closed once the frame has
// stalled for the server's time-out, not before.
TEST_F(DevServerAreas, AFrameThatStopsComingIsClosedAfterTheTimeOut) {
    seed(seeded());
    auto c = client();
    // The login and, in the same write, a header for 1,000 bytes followed by three.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(FrameWriter::encode(*GwLogin::SNew(kAccount), bytes));
    // The first two bytes are the length, low byte first: 0x03E8 is 1000. Two more bytes complete
    // the header, and the last three are all that comes of the body.
    for (std::uint8_t b : {0xE8, 0x03, 34, 1, 1, 2, 3}) bytes.push_back(b);
    ASSERT_TRUE(c->sendBytes(bytes));
    // The login is answered although an unfinished frame follows in the same write, so complete
    // frames are handled without waiting for the rest.
    ASSERT_TRUE(c->next<PlayerInfo>());
    // Gives the server turns to read the partial frame before time moves. Its waiting then starts
    // at the present clock value, which the two advances below rely on.
    for (int i = 0; i < 20; ++i) loop.turn();
    const std::int64_t stall = server->options().frameStallMs;
    // One second short of the time-out the connection must still be open. The next advance of 2000
    // ms carries the clock one second past it. Reading the limit from the server's options keeps
    // the test right if the default changes.
    loop.advance(stall - 1000);
    EXPECT_FALSE(c->closedNow());
    loop.advance(2000);
    // closedNow() does not pump, so the loop has to be turned by hand for the server to close and
    // for the close to arrive. The bound keeps a server that never closes from hanging the test.
    for (int i = 0; i < 20 && !c->closedNow(); ++i) loop.turn();
    EXPECT_TRUE(c->closed);
    EXPECT_TRUE(logs.contains("devserver", "stalled"));
}

// Hero growth on the logged-in account, whatever account the body names: the pushes of
// the change (deletions first), then the reply; a request the client would not send is
// refused with its code and changes nothing. 9001 has three stars, 9007 four (class 9
// breaks through into 9107 for two of item 60008); 9010 at level 6 gives 300, 9004 at 5
// gives 500, and 9001 needs 300 at level 1 and 600 at level 2.
TEST_F(DevServerAreas, HeroGrowthPushesTheChangeBeforeTheReplyAndRefusesWhatTheClientWouldNot) {
    using H = SHeroInfoToClient;
    using Hero23 = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
    auto p = seeded();
    // The first four values are id, slot, level and class. Slots 0 and 1 are the line-up; the
    // heroes from 12 on serve as food, as a duplicate and as the class-9 hero to be broken
    // through.
    p.heroes = {devserver::record<H>({9001, 0, 1, 0, 0, 1}), devserver::record<H>({9010, 12, 6, 0, 0, 1}),
                devserver::record<H>({9004, 13, 5, 0, 0, 1}), devserver::record<H>({9001, 14, 1, 0, 0, 1}),
                devserver::record<H>({9007, 15, 10, 9, 0, 1}), devserver::record<H>({9007, 1, 10, 0, 0, 1})};
    // Two of the item are just enough for one breakthrough, so its stack must be deleted by it,
    // not lowered.
    p.items.push_back(devserver::record<SItemInfoToClient>({60008, 9, 2}));
    seed(p);
    auto c = enter();
    // What came for one request, one entry a message.
    auto said = [&](const GNetPacket& request, auto reply) {
        // Turns each message into a short text, family and packet id first, then slot, field and
        // value. Whole answers can then be compared as lists, order included. The second argument
        // is a null pointer used for its type alone and is not followed.
        c->send(request);
        std::vector<std::string> out;
        for (const auto& m : until<std::decay_t<decltype(*reply)>>(*c)) {
            std::string s = std::to_string(m->FamilyID()) + "_" + std::to_string(m->PacketID());
            if (auto* u = dynamic_cast<const Hero23*>(m.get()))
                s += " " + std::to_string(u->dwHeroPos) + "." + std::to_string(u->byType) + "=" + std::to_string(u->dwValue);
            if (auto* d = dynamic_cast<const GatewayClientAndGameHero_GameNotifyClientDeleteHero*>(m.get()))
                s += " " + std::to_string(d->dwHeroPos);
            if (auto* d = dynamic_cast<const GatewayClienAndGameItem_Game2ClienDeleteItem*>(m.get())) s += " " + std::to_string(d->dwPos);
            if (auto* a = dynamic_cast<const AvatarField*>(m.get())) s += " " + std::to_string(a->byType) + "=" + std::to_string(a->dwValue);
            if (auto* r = dynamic_cast<const std::decay_t<decltype(*reply)>*>(m.get())) {
                s += " " + std::to_string(r->dwResult);
                EXPECT_EQ(r->llAccountID, kAccount);
            }
            out.push_back(s);
        }
        return out;
    };
    using Up = GatewayClientAndGameHero_Client2GameUplevelHero;
    using UpR = GatewayClientAndGameHero_Game2ClientUplevelHero;
    using Cls = GatewayClientAndGameHero_Client2GameUpclassHero;
    using ClsR = GatewayClientAndGameHero_Game2ClientUpclassHero;
    using Soar = GatewayClientAndGameHero_Client2GameUpsoaringHero;
    using SoarR = GatewayClientAndGameHero_Game2ClientUpsoaringHero;
    using V = std::vector<std::string>;
    const Uint64 other(9, 9);
    EXPECT_EQ(said(*Up::SNew(kAccount, 0, std::vector<std::int32_t>{}), (UpR*)nullptr), V{"23_8 111"});
    EXPECT_EQ(said(*Up::SNew(kAccount, 0, std::vector<std::int32_t>{1}), (UpR*)nullptr), V{"23_8 104"});  // the line-up
    // The two heroes eaten give 300 + 500. Level 1 takes 300 of the 800, which leaves 500 at level
    // 2, short of the 600 needed there. Hence field 3 becomes 2 and field 5 becomes 500, after the
    // two deletions.
    EXPECT_EQ(said(*Up::SNew(other, 0, std::vector<std::int32_t>{12, 13}), (UpR*)nullptr),
              (V{"23_13 12", "23_13 13", "23_12 0.3=2", "23_12 0.5=500", "23_8 0"}));
    EXPECT_EQ(said(*Cls::SNew(kAccount, 0, 15), (ClsR*)nullptr), V{"23_10 114"});  // another hero
    // The hero is offered as its own duplicate. Accepting that would delete the very record that
    // is to be raised.
    EXPECT_EQ(said(*Cls::SNew(kAccount, 0, 0), (ClsR*)nullptr), V{"23_10 113"});
    // The duplicate in slot 14 is eaten, field 4, the class, becomes 1, and the coins drop to
    // 155000. The body names another account, but the change lands on the logged-in one.
    EXPECT_EQ(said(*Cls::SNew(other, 0, 14), (ClsR*)nullptr),
              (V{"23_13 14", "23_12 0.4=1", "21_2 " + std::to_string(SAvatarInfoToClient::ID_dwMoney) + "=155000", "23_10 0"}));
    EXPECT_EQ(said(*Cls::SNew(kAccount, 15, 1), (ClsR*)nullptr), V{"23_10 115"});  // class 9 goes on by materials
    // 9001 stands at class 1 now, far from class 9, so the breakthrough is refused and the
    // materials remain for the next request.
    EXPECT_EQ(said(*Soar::SNew(kAccount, 0), (SoarR*)nullptr), V{"23_17 121"});
    EXPECT_EQ(said(*Soar::SNew(other, 15), (SoarR*)nullptr), (V{"22_3 9", "23_12 15.1=9107", "23_12 15.4=0", "23_17 0"}));
    // The same slot again, now holding 9107 at class 0 with the materials gone. The refusal shows
    // that a repeated request is not served twice.
    EXPECT_EQ(said(*Soar::SNew(kAccount, 15), (SoarR*)nullptr), V{"23_17 121"});
}

// A compose takes the stack's own fragments, then the universal ones of the fragment item's
// quality; what it changes is pushed before the reply, the new hero in the first free bag
// slot. A compose the fragments cannot pay for, and a decompose of a line-up position or of
// a slot twice, is refused and changes nothing.
TEST_F(DevServerAreas, ComposeAndDecomposePushTheirChangesBeforeTheReplyOrRefuse) {
    auto p = seeded();
    auto chip = [](std::int32_t id, std::int32_t n) {
        SBebrisInfoToClient c;
        c.dwBebrisID = id;
        c.dwNum = n;
        return c;
    };
    auto hero = [](std::int32_t id, std::int32_t pos) {
        SHeroInfoToClient h;
        h.dwHeroID = id;
        h.dwPos = pos;
        return h;
    };
    // 45 are five short of what 9003 needs, and 8 are twelve short of what 9004 needs. One gap can
    // be filled from the universal fragments below, the other cannot.
    p.fragments = {chip(40003, 45), chip(40004, 8)};
    SItemInfoToClient wn;
    wn.dwItemID = 60994;
    wn.dwPos = 4;
    wn.dwNum = 6;
    p.items = {wn};
    // One hero in the line-up and two in the bag, which makes 14 the first free bag slot for the
    // composed one.
    p.heroes = {hero(9001, 0), hero(9002, 12), hero(9003, 13)};
    seed(p);
    auto c = enter();
    using Chip = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
    using ChipGone = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
    using ItemField = GatewayClienAndGameItem_Game2ClienUpdateItem;
    using NewHero = GatewayClientAndGameHero_GameNotifyClientCreateHero;
    using GoneHero = GatewayClientAndGameHero_GameNotifyClientDeleteHero;
    // The messages before the reply, named, then the reply's result.
    auto names = [](const std::vector<GNetPacketPtr>& got) {
        // Messages of other classes add nothing to the list. Coins are recorded without their
        // amount, so the test fixes that they are paid and when, but not how much.
        std::vector<std::string> out;
        for (const auto& m : got) {
            if (auto* f = dynamic_cast<const Chip*>(m.get())) out.push_back("chip " + std::to_string(f->dwBebrisID) + "=" + std::to_string(f->dwValue));
            else if (auto* f = dynamic_cast<const ChipGone*>(m.get())) out.push_back("chip " + std::to_string(f->dwBebrisID) + " gone");
            else if (auto* f = dynamic_cast<const ItemField*>(m.get())) out.push_back("item@" + std::to_string(f->dwPos) + "=" + std::to_string(f->dwValue));
            else if (auto* f = dynamic_cast<const NewHero*>(m.get())) out.push_back("hero " + std::to_string(f->pHeroInfoToClient->dwHeroID) + "@" + std::to_string(f->pHeroInfoToClient->dwPos));
            else if (auto* f = dynamic_cast<const GoneHero*>(m.get())) out.push_back("hero@" + std::to_string(f->dwHeroPos) + " gone");
            else if (auto* f = dynamic_cast<const AvatarField*>(m.get()); f && f->byType == SAvatarInfoToClient::ID_dwMoney) out.push_back("coins");
            else if (auto* r = dynamic_cast<const ComposeHeroReply*>(m.get())) out.push_back("result " + std::to_string(r->dwResult));
            else if (auto* r = dynamic_cast<const DecomposeReply*>(m.get())) out.push_back("result " + std::to_string(r->dwResult));
        }
        return out;
    };
    using V = std::vector<std::string>;
    // 9003 needs 50: the 45 own, then 5 of the 6 four-star universal fragments.
    ASSERT_TRUE(c->send(*ComposeHero::SNew(kAccount, 9003)));
    // The own stack is used up first and deleted, then five of the six universal fragments go,
    // leaving 1 in slot 4. The hero appears after what it cost, and the reply comes last.
    EXPECT_EQ(names(until<ComposeHeroReply>(*c)), (V{"chip 40003 gone", "item@4=1", "hero 9003@14", "result 0"}));
    // 9004 (two stars, 20 needed) has no universal fragment: 8 do not do.
    ASSERT_TRUE(c->send(*ComposeHero::SNew(kAccount, 9004)));
    EXPECT_EQ(names(until<ComposeHeroReply>(*c)),
              (V{"result " + std::to_string(ErrorCode::RESULTCODE_HERO_CREATE_MISSINGBEBRIS)}));
    // The line-up is not broken down, nor a slot twice: nothing goes.
    const std::string refused = "result " + std::to_string(ErrorCode::RESULTCODE_HERO_ABNORMAL_POS);
    // Slot 12 alone would be allowed. The line-up slot beside it refuses the whole request, so the
    // list must be checked in full before the first hero is taken.
    ASSERT_TRUE(c->send(*Decompose::SNew(kAccount, std::vector<std::int32_t>{12, 0})));
    EXPECT_EQ(names(until<DecomposeReply>(*c)), (V{refused}));
    // If duplicates were let through, one hero would be paid for twice. Neither refusal may remove
    // the hero in slot 12, since the next request still needs it.
    ASSERT_TRUE(c->send(*Decompose::SNew(kAccount, std::vector<std::int32_t>{12, 12})));
    EXPECT_EQ(names(until<DecomposeReply>(*c)), (V{refused}));
    // Slot 14 holds the hero composed above, so one that was just created can be broken down in
    // the same session.
    ASSERT_TRUE(c->send(*Decompose::SNew(kAccount, std::vector<std::int32_t>{12, 14})));
    EXPECT_EQ(names(until<DecomposeReply>(*c)), (V{"hero@12 gone", "hero@14 gone", "coins", "result 0"}));
    restart();
    auto c2 = enter();
    const auto* kept = server->players().find(kAccount);
    ASSERT_NE(kept, nullptr);
    // Left are the line-up hero in slot 0, the one in slot 13 and the eight fragments that the
    // refused compose did not touch.
    EXPECT_EQ(kept->heroes.size(), 2u);
    EXPECT_EQ(kept->fragments.size(), 1u);
}

// The five purchases cost (bought + 1) x their step, as the client prices them: the new
// diamonds, what was bought and the count are pushed before the reply; one the diamonds do
// not cover, or beyond the VIP level's purchases, takes nothing.
TEST_F(DevServerAreas, APurchaseIsPricedByThePurchasesMadeAndRefusedWhenShort) {
    using Av = SAvatarInfoToClient;
    using Power = GatewayClienAndGameBuyCount_Clien2GameBuyPower;
    using Pvp = GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount;
    using Tries = GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount;
    using Grab = GatewayClienAndGameBattle_Clien2GameGrabAddCount;
    using Boss = GatewayClienAndGameBattle_Client2GameBuyBossCount;
    using PowerReply = GatewayClienAndGameBuyCount_Game2ClienBuyPower;
    using PvpReply = GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount;
    using TriesReply = GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount;
    using GrabReply = GatewayClienAndGameBattle_Game2ClienGrabAddCount;
    using BossReply = GatewayClienAndGameBattle_Game2ClientBuyBossCount;
    auto p = seeded();
    // VIP level and starting counts are chosen so that each kind of purchase can succeed once and
    // the limits are still within reach. The diamonds here are overwritten before each step.
    p.accountInfo.dwGold = 160;
    p.accountInfo.dwVIPLevel = 1;
    p.avatar.dwPower = 5;
    p.avatar.dwPVPCount = 15;
    p.avatar.dwDescoverySurplus = 0;
    p.avatar.dwGrabSurplus = 0;
    p.avatar.dwBossSurplus = 0;
    seed(p);
    auto c = enter();
    const std::int32_t shortOf = ErrorCode::RESULTCODE_COMMON_MISSING_GOLD;
    const std::int32_t used = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    struct Step {
        GNetPacketPtr request;
        // Points to the resultOf of the row's reply class. It returns -1 for other messages, and
        // the loop below uses that to find the reply without knowing its type.
        std::int32_t (*result)(const GNetPacket&);
        std::int32_t gold;  // set before the request
        std::int32_t code;
        std::vector<std::int32_t> diamonds;
        int field;
        std::vector<std::int32_t> values;  // pushed for the field
    };
    // The purchase counts carry over from row to row. The first power costs 50 and gives 10, the
    // second costs 100, and the third would cost 150. The arena rows try 19 diamonds and then 20
    // to pin the price to the exact number. The rows with 500 diamonds fail for the count, not for
    // the money.
    const Step steps[] = {
        {Power::SNew(kAccount), resultOf<PowerReply>, 160, 0, {110}, Av::ID_dwPower, {15}},
        {Power::SNew(kAccount), resultOf<PowerReply>, 110, 0, {10}, Av::ID_dwBuyPowerCount, {2}},
        {Power::SNew(kAccount), resultOf<PowerReply>, 10, shortOf, {}, Av::ID_dwPower, {}},  // 150 asked
        {Pvp::SNew(kAccount), resultOf<PvpReply>, 19, shortOf, {}, Av::ID_dwPVPCount, {}},
        {Pvp::SNew(kAccount), resultOf<PvpReply>, 20, 0, {0}, Av::ID_dwPVPCount, {11}},  // 4 of the 15 used back
        {Pvp::SNew(kAccount), resultOf<PvpReply>, 500, used, {}, Av::ID_dwPVPCount, {}},  // VIP 1: one a day
        {Tries::SNew(kAccount), resultOf<TriesReply>, 40, 0, {0}, Av::ID_dwDescoverySurplus, {20}},
        {Grab::SNew(kAccount), resultOf<GrabReply>, 20, 0, {0}, Av::ID_dwGrabSurplus, {4}},
        {Boss::SNew(kAccount, 1), resultOf<BossReply>, 50, 0, {0}, Av::ID_dwBossSurplus, {1}},
        {Boss::SNew(kAccount, 1), resultOf<BossReply>, 500, used, {}, Av::ID_dwBossSurplus, {}},  // as many as the VIP level
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.request->ClassName() + " with " + std::to_string(st.gold));
        // Written straight into the server's record, so no push is caused and the row starts from
        // an exact balance whatever the rows before it spent.
        server->players().find(kAccount)->accountInfo.dwGold = st.gold;
        c->send(*st.request);
        std::vector<GNetPacketPtr> got;
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            got.push_back(m);
            if (st.result(*m) != -1) break;
        }
        ASSERT_FALSE(got.empty());
        const std::int32_t code = st.result(*got.back());
        EXPECT_EQ(code, st.code);
        // The new balance must be pushed once on success. On a refusal the expected list is empty,
        // and so is the one for the bought field.
        EXPECT_EQ(fields(got, SAccountInfoToClient::ID_dwGold, true), st.diamonds);
        EXPECT_EQ(fields(got, st.field), st.values);
    }
}

// A new player's VIP level is 0, which the client reads as 1 and so offers one boss fight a
// day: the server grants that one, and refuses the second.
TEST_F(DevServerAreas, AVipZeroPlayerBuysTheOneBossFightTheClientOffers) {
    using Boss = GatewayClienAndGameBattle_Client2GameBuyBossCount;
    using BossReply = GatewayClienAndGameBattle_Game2ClientBuyBossCount;
    auto p = seeded();
    p.accountInfo.dwVIPLevel = 0;
    p.accountInfo.dwGold = 500;
    p.avatar.dwBossSurplus = 0;
    p.avatar.dwBuyBossFightCount = 0;
    seed(p);
    auto c = enter();
    // The same request twice. After the first the player still has 450 diamonds, so the second can
    // be refused for nothing but the number of purchases.
    for (std::int32_t code : {0, int(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)}) {
        c->send(*Boss::SNew(kAccount, 1));
        const auto got = until<BossReply>(*c);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(resultOf<BossReply>(*got.back()), code);
    }
    const auto* kept = server->players().find(kAccount);
    EXPECT_EQ(kept->avatar.dwBossSurplus, 1);
    // 500 less the single price of 50: the refused purchase was not charged.
    EXPECT_EQ(kept->accountInfo.dwGold, 450);
}

// The idle chapter moves to a chapter reached (its first map pushed with it), never past
// the furthest; a boss ticket used is a boss fight, and no ticket is refused.
TEST_F(DevServerAreas, TheChapterMovesWithinTheChaptersReachedAndATicketIsABossFight) {
    using Av = SAvatarInfoToClient;
    auto p = seeded();
    // The furthest chapter is raised to 1002 while the idle chapter stays at 1001 from seeded(),
    // so there is a chapter reached that the player can move to.
    p.avatar.dwSectionID = 1002;
    p.avatar.dwBossSurplus = 0;
    p.items = {};
    SItemInfoToClient ticket;
    ticket.dwItemID = 80001;
    ticket.dwPos = 4;
    ticket.dwNum = 1;
    p.items.push_back(ticket);
    seed(p);
    auto c = enter();
    // 1002 is the furthest chapter itself and has to be allowed; 1003 lies one beyond it. The
    // refusal must push no chapter field.
    for (auto [section, code] : {std::pair{1002, 0}, std::pair{1003, int(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)}}) {
        c->send(*SelectSection::SNew(kAccount, section));
        const auto got = until<SectionSet>(*c);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(dynamic_cast<const SectionSet*>(got.back().get())->dwResult, code) << section;
        EXPECT_EQ(fields(got, Av::ID_dwOfflineSectionID),
                  code == 0 ? std::vector<std::int32_t>{section} : std::vector<std::int32_t>{});
    }
    // The first map of 1002. It was set by the accepted move, and the refused one after it has not
    // changed it.
    EXPECT_EQ(server->players().find(kAccount)->avatar.dwMapID, 10201);
    // The bag holds a single ticket. The first use turns it into one boss fight, and the second
    // finds no ticket and must leave the count alone.
    for (std::int32_t code : {0, int(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)}) {
        c->send(*UseItem::SNew(kAccount, 80001, 1));
        const auto got = until<ItemUsed>(*c);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(dynamic_cast<const ItemUsed*>(got.back().get())->dwResult, code);
        EXPECT_EQ(fields(got, Av::ID_dwBossSurplus), code == 0 ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
    }
    // A stack that runs out is removed from the record, not kept with a count of zero.
    EXPECT_TRUE(server->players().find(kAccount)->items.empty());
}
// Refining, star-up, smelting and treasure refining: the changes are pushed before the
// reply, on the logged-in player whatever account the body names, and a request the client
// would not send is refused with its code and changes nothing.
TEST_F(DevServerAreas, TheForgePushesItsChangesBeforeTheReplyAndRefusesWhatTheClientWouldNotSend) {
    using UpEquip = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
    using UpEquipReply = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
    using Smelt = GatewayClientAndGameEquipment_Client2GameEquipmentDecompose;
    using SmeltReply = GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose;
    using UpTreasure = GatewayClientAndGameTreasure_Client2GameUpclassTreasure;
    using UpTreasureReply = GatewayClientAndGameTreasure_Game2ClientUpclassTreasure;
    using EquipField = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
    using EquipGone = GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment;
    using TreasureField = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
    using TreasureGone = GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure;
    using ItemField = GatewayClienAndGameItem_Game2ClienUpdateItem;
    using ItemGone = GatewayClienAndGameItem_Game2ClienDeleteItem;
    // What a reply or push says, in short.
    auto said = [](const GNetPacketPtr& m) -> std::string {
        // An unknown message becomes "other" instead of being dropped, so an unexpected extra push
        // makes the comparison fail. Replies begin with their family number and pushes with a
        // word, which the reading loop uses to find the end.
        const GNetPacket* p = m.get();
        auto n = [](std::int32_t v) { return std::to_string(v); };
        if (auto* x = dynamic_cast<const EquipField*>(p)) return "piece " + n(x->dwEquipmentPos) + " " + n(x->byType) + "=" + n(x->dwValue);
        if (auto* x = dynamic_cast<const EquipGone*>(p)) return "piece " + n(x->dwEquipmentPos) + " gone";
        if (auto* x = dynamic_cast<const TreasureField*>(p)) return "treasure " + n(x->dwTreasurePos) + " " + n(x->byType) + "=" + n(x->dwValue);
        if (auto* x = dynamic_cast<const TreasureGone*>(p)) return "treasure " + n(x->dwTreasurePos) + " gone";
        if (auto* x = dynamic_cast<const ItemField*>(p)) return "stack " + n(x->dwPos) + " " + n(x->byType) + "=" + n(x->dwValue);
        if (auto* x = dynamic_cast<const ItemGone*>(p)) return "stack " + n(x->dwPos) + " gone";
        if (auto* x = dynamic_cast<const AvatarField*>(p)) return "avatar " + n(x->byType) + "=" + n(x->dwValue);
        if (auto* x = dynamic_cast<const UpEquipReply*>(p)) return "24_11 " + n(x->dwResult);
        if (auto* x = dynamic_cast<const SmeltReply*>(p)) return "24_16 " + n(x->dwResult) + " " + n(x->dwMoney);
        if (auto* x = dynamic_cast<const UpTreasureReply*>(p)) return "25_8 " + n(x->dwResult);
        return "other";
    };
    // Builds a complete player for each case, so a case that eats records or spends coins leaves
    // the others untouched and their order does not matter.
    auto player = [] {
        auto p = seeded();
        p.avatar.dwMoney = 1000000;
        // 1001 (three stars, refining 90000 from class 0) worn at 0 and in the bag at 36 and
        // 37; 1004 (four stars) at class 9 at 38 with its star-up materials.
        p.equipment.clear();
        for (auto [id, pos, cls] : {std::tuple{1001, 0, 0}, {1001, 36, 0}, {1001, 37, 0}, {1004, 38, 9}}) {
            SEquipmentInfoToClient e;
            e.dwEquipmentID = id;
            e.dwPos = pos;
            e.dwClass = cls;
            p.equipment.push_back(e);
        }
        p.items.clear();
        // The star-up uses up all 5 of 60008 and 10 of the 12 of 60005. One stack is therefore
        // deleted and the other lowered to 2, and both kinds of push are covered.
        for (auto [id, pos, n] : {std::tuple{60008, 1, 5}, {60005, 2, 12}}) {
            SItemInfoToClient it;
            it.dwItemID = id;
            it.dwPos = pos;
            it.dwNum = n;
            p.items.push_back(it);
        }
        // 2001 (four stars: 20 to class 1, 50 more to class 2) at 36, 37 and worn at 0.
        p.treasures.clear();
        for (auto pos : {0, 36, 37}) {
            STreasureInfoToClient t;
            t.dwTreasureID = 2001;
            t.dwPos = pos;
            p.treasures.push_back(t);
        }
        return p;
    };
    const Uint64 other(9, 9);
    struct Case {
        const char* what;
        std::function<void(devtest::DevGameClient&)> send;
        std::vector<std::string> answer;
    };
    using V = std::vector<std::int32_t>;
    // The coin values follow from the 1000000 each player starts with. Refining costs 90000 and
    // leaves 910000, while smelting two pieces pays 1000 and gives 1001000; its reply also names
    // the 1000. A refusal consists of the reply alone, so its expected list has one entry.
    const Case cases[] = {
        {"refining eats the duplicate and pays", [&](auto& c) { c.send(*UpEquip::SNew(other, 36, 37)); },
         {"piece 37 gone", "piece 36 4=1", "avatar 9=910000", "24_11 0"}},
        {"a worn duplicate is refused", [&](auto& c) { c.send(*UpEquip::SNew(other, 36, 0)); }, {"24_11 203"}},
        {"another piece is refused", [&](auto& c) { c.send(*UpEquip::SNew(other, 36, 38)); }, {"24_11 213"}},
        {"the star-up eats its materials", [&](auto& c) { c.send(*UpEquip::SNew(other, 38, 0)); },
         {"stack 1 gone", "stack 2 3=2", "piece 38 1=1007", "piece 38 4=0", "piece 38 3=0", "24_11 0"}},
        {"smelting", [&](auto& c) { c.send(*Smelt::SNew(other, V{36, 37})); },
         {"piece 36 gone", "piece 37 gone", "avatar 9=1001000", "24_16 0 1000"}},
        {"smelting a worn piece is refused", [&](auto& c) { c.send(*Smelt::SNew(other, V{36, 0})); }, {"24_16 207 0"}},
        {"treasure refining", [&](auto& c) { c.send(*UpTreasure::SNew(other, 36, V{37})); },
         {"treasure 37 gone", "treasure 36 3=1", "treasure 36 4=0", "25_8 0"}},
        {"treasure refining with nothing to eat", [&](auto& c) { c.send(*UpTreasure::SNew(other, 36, V{})); }, {"25_8 311"}},
        {"a worn treasure is refused", [&](auto& c) { c.send(*UpTreasure::SNew(other, 36, V{0})); }, {"25_8 304"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The server writes its changed players on the way out, so the file is seeded after
        // it stopped; it reads the file when it starts.
        server.reset();
        seed(player());
        start();
        auto c = enter();
        k.send(*c);
        std::vector<std::string> got;
        // Reads until a text starts with 24_ or 25_, the two families the replies here belong to.
        // If the connection ends first the list is short and the comparison reports it.
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            got.push_back(said(m));
            const std::string& last = got.back();
            if (last.rfind("24_", 0) == 0 || last.rfind("25_", 0) == 0) break;
        }
        EXPECT_EQ(got, k.answer);
    }
}

// Boxes and strengthening, in order on one player: each refusal carries the code the client
// shows and changes nothing; each success pushes the changed records before its reply, on the
// logged-in account whatever account the body names.
TEST_F(DevServerAreas, BoxesPayCoinsAndStrengtheningChargesTheShownPriceUpToThePlayerLevel) {
    using Open = GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN;
    using OpenReply = GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT;
    using Uplevel = GatewayClientAndGameEquipment_Client2GameUplevelEquipment;
    using UplevelReply = GatewayClientAndGameEquipment_Game2ClientUplevelEquipment;
    using PieceField = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
    using DeleteItem = GatewayClienAndGameItem_Game2ClienDeleteItem;
    using ItemField = GatewayClienAndGameItem_Game2ClienUpdateItem;
    auto p = seeded();
    // The player's level is also the limit for pieces: 1002 stands at level 3 already and cannot
    // be raised, while 1001 at level 1 can.
    p.avatar.dwPlayerLevel = 3;
    p.avatar.dwMoney = 30;
    // Piece 1001 is of quality 3: level 1 to 2 costs (1 + 1) x 9, level 2 to 3 (4 + 2) x 9.
    p.equipment = {devserver::record<SEquipmentInfoToClient>({1001, 36, 1, 0}),
                   devserver::record<SEquipmentInfoToClient>({1002, 37, 3, 0})};
    // The values are id, slot and count. Seven boxes allow two openings, of two and of five, that
    // end exactly at zero; 60001 is there as an item that is not a box.
    p.items = {devserver::record<SItemInfoToClient>({50001, 1, 7}), devserver::record<SItemInfoToClient>({60001, 2, 3})};
    seed(p);
    auto c = enter();
    const Uint64 other(9, 9);
    struct Step {
        const char* what;
        GNetPacketPtr request;
        std::int32_t code;
        std::vector<std::int32_t> money;  // the coin pushes before the reply
    };
    // The steps share one player, so the coins run on. 30 less 18 is 12, too little for the 36 of
    // the next level. Two boxes at 1000 each make 2012, and the other five make 7012. The last
    // step finds the slot empty.
    const std::vector<Step> steps = {
        {"a level for its price", Uplevel::SNew(other, 36), 0, {12}},
        {"short of coins", Uplevel::SNew(kAccount, 36), ErrorCode::RESULTCODE_EQUIPMENT_UPLEVEL_MISSIONMONEY, {}},
        {"at the player's level", Uplevel::SNew(kAccount, 37), ErrorCode::RESULTCODE_EQUIPMENT_UPLEVEL_OVERPLAYER, {}},
        {"no such piece", Uplevel::SNew(kAccount, 38), ErrorCode::RESULTCODE_EQUIPMENT_NONENTITY_POS, {}},
        {"not a box", Open::SNew(kAccount, 60001, 2, 1), ErrorCode::RESULTCODE_ITEM_ABNORMAL_ID, {}},
        {"more than the stack", Open::SNew(kAccount, 50001, 1, 8), ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR, {}},
        {"another item in the slot", Open::SNew(kAccount, 59001, 1, 1), ErrorCode::RESULTCODE_ITEM_NONENTITY_POS, {}},
        {"two boxes", Open::SNew(other, 50001, 1, 2), 0, {2012}},
        {"the other five", Open::SNew(kAccount, 50001, 1, 5), 0, {7012}},
        {"the emptied stack", Open::SNew(kAccount, 50001, 1, 1), ErrorCode::RESULTCODE_ITEM_NONENTITY_POS, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(c->send(*s.request));
        // The table mixes two kinds of request, so the class of the request decides which reply
        // ends the reading and which result field is compared.
        const bool open = dynamic_cast<const Open*>(s.request.get()) != nullptr;
        auto got = open ? until<OpenReply>(*c) : until<UplevelReply>(*c);
        ASSERT_FALSE(got.empty());
        if (open) {
            auto* r = dynamic_cast<const OpenReply*>(got.back().get());
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->result, s.code);
        } else {
            auto* r = dynamic_cast<const UplevelReply*>(got.back().get());
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->dwResult, s.code);
        }
        EXPECT_EQ(fields(got, SAvatarInfoToClient::ID_dwMoney), s.money);
        // A success is three messages: the coins, the changed record and the reply. Fixing the
        // size also makes the indexes 0 and 1 used below valid.
        ASSERT_EQ(got.size(), s.code ? 1u : 3u) << "a refusal is the reply alone";
        if (s.code) continue;
        if (!open) {
            // Strengthening pushes the coins first and the piece second. For boxes it is the other
            // way round, so the record is looked for at index 0 there.
            auto* f = dynamic_cast<const PieceField*>(got[1].get());
            ASSERT_NE(f, nullptr) << "the level push";
            EXPECT_EQ(f->dwValue, 2);
        } else if (s.money[0] == 2012) {
            // Two of seven are opened, so the stack is updated to 5. The later opening takes those
            // five, and an empty stack is deleted instead of being set to 0.
            auto* f = dynamic_cast<const ItemField*>(got[0].get());
            ASSERT_NE(f, nullptr) << "the count push";
            EXPECT_EQ(f->dwValue, 5);
        } else {
            EXPECT_NE(dynamic_cast<const DeleteItem*>(got[0].get()), nullptr) << "the stack's deletion";
        }
    }
    // What the pushes said: piece 36 at level 2, the stack of seven lowered to five, then gone.
    const auto* saved = server->players().find(kAccount);
    ASSERT_NE(saved, nullptr);
    // The levels on the server agree with what was pushed: one level gained by the first piece,
    // and none by the second, whose request was refused.
    EXPECT_EQ(saved->equipment[0].dwLevel, 2);
    EXPECT_EQ(saved->equipment[1].dwLevel, 3);
    ASSERT_EQ(saved->items.size(), 1u);
    EXPECT_EQ(saved->items[0].dwItemID, 60001);
}

// The award claims: each grant pushes its fields before the reply, and a second claim of
// the day (or a gift above the player's level) is refused with nothing pushed. The stamina
// gift is claimed at a midday hour of the device zone.
TEST_F(DevServerAreas, TheAwardClaimsPushTheirFieldsBeforeTheReplyAndRefuseASecondOne) {
    using Av = SAvatarInfoToClient;
    using Acc = SAccountInfoToClient;
    using namespace game;
    // The zone offset is global to the process. Undoing it in a destructor also covers the case of
    // an ASSERT leaving the test early, so later tests do not inherit the shifted hour. kNow is
    // midnight in UTC, and twelve hours more make it noon.
    struct Zone {
        Zone() { DeviceZone::setFixedOffset(12 * 3600); }  // kNow is 12:00 there
        ~Zone() { DeviceZone::setFixedOffset(std::nullopt); }
    } zone;
    auto p = seeded();
    p.avatar.dwPlayerLevel = 5;  // the first Upgrade row's level
    // All of today's claims are open at the start. Each is then made once or twice, and a refusal
    // can only come from the claim just before it.
    p.avatar.dwAddMoneyActive = p.avatar.dwAddPowerActive = p.avatar.dwLoginSign = p.avatar.dwLoginRewardState = 0;
    p.avatar.dwUpgradeActive = 0;
    p.avatar.dwContinuous = 1;  // today is day 2, undoubled
    p.accountInfo.dwVIPLevel = 1;
    p.accountInfo.dwGold = 100;
    // The spin needs diamonds already consumed to pay back from, and a multiplier of 0 says that
    // it has not been spun yet.
    p.accountInfo.dwCountConsumption = 600;
    p.accountInfo.dwRestitutionMultiplying = 0;
    seed(p);
    auto c = enter();
    const std::int32_t refused = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    using Money = GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive;
    using Power = GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive;
    using Sign = GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign;
    using Salary = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward;
    using Gift = GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive;
    using Spin = GatewayClienAndGamePay_Game2ClientRunrestitution;
    // Some replies carry their code in byResult, which resultOf() does not read. The argument is a
    // null pointer that just names the class. The unary plus turns the lambda, which captures
    // nothing, into a plain function pointer, so both kinds fit the same column of the table.
    auto byResult = [](auto* sample) {
        using R = std::remove_pointer_t<decltype(sample)>;
        return +[](const GNetPacket& m) -> std::int32_t {
            const auto* r = dynamic_cast<const R*>(&m);
            return r ? std::int32_t(r->byResult) : -1;
        };
    };
    struct Step {
        GNetPacketPtr request;
        std::int32_t (*result)(const GNetPacket&);
        std::int32_t code;
        bool account;
        int field;
        std::vector<std::int32_t> values;  // pushed for the field before the reply
    };
    // The order matters: a second claim stands directly behind the first and expects no push. The
    // gift is the exception, refused the second time for the level and with its own code. The flag
    // chooses between account and avatar fields, since the spin's result belongs to the account.
    const Step steps[] = {
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive::SNew(kAccount), resultOf<Money>, 0, false,
         Av::ID_dwAddMoneyActive, {1}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive::SNew(kAccount), resultOf<Power>, 0, false,
         Av::ID_dwAddPowerActive, {1}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive::SNew(kAccount), resultOf<Power>, refused, false,
         Av::ID_dwAddPowerActive, {}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign::SNew(kAccount), byResult((Sign*)nullptr), 0, false,
         Av::ID_dwLoginSign, {1}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign::SNew(kAccount), byResult((Sign*)nullptr), refused, false,
         Av::ID_dwLoginSign, {}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward::SNew(kAccount), byResult((Salary*)nullptr), 0, false,
         Av::ID_dwLoginRewardState, {1}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward::SNew(kAccount), byResult((Salary*)nullptr), refused,
         false, Av::ID_dwLoginRewardState, {}},
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive::SNew(kAccount), resultOf<Gift>, 0, false,
         Av::ID_dwUpgradeActive, {1}},
        // The next gift wants level 10.
        {GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive::SNew(kAccount), resultOf<Gift>,
         ErrorCode::RESULTCODE_COMMON_MISSING_LEVEL, false, Av::ID_dwUpgradeActive, {}},
        {GatewayClienAndGamePay_Client2GameRunrestitution::SNew(kAccount), resultOf<Spin>, 0, true,
         Acc::ID_dwRestitutionMultiplying, {120}},  // kNow falls on the first slot
        {GatewayClienAndGamePay_Client2GameRunrestitution::SNew(kAccount), resultOf<Spin>, refused, true,
         Acc::ID_dwRestitutionMultiplying, {}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.request->ClassName());
        c->send(*st.request);
        std::vector<GNetPacketPtr> got;
        // Ends at the first message the row's function recognises, so pushes that came after the
        // reply would not be counted.
        for (auto m = c->nextAny(); m; m = c->nextAny()) {
            got.push_back(m);
            if (st.result(*m) != -1) break;
        }
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(st.result(*got.back()), st.code);
        EXPECT_EQ(fields(got, st.field, st.account), st.values);
    }
    // The sign-in claimed day 2; its state now names it as claimed.
    c->send(*GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo::SNew(kAccount));
    auto info = c->next<GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo>();
    ASSERT_TRUE(info);
    // The player had signed in on one day before, so this claim was for day 2 and the answer keeps
    // naming that day after the claim instead of moving on to the next.
    EXPECT_EQ(info->dwDay, 2);
    EXPECT_EQ(info->dwState, 1);
}

// Looks at the stored record and the tables alone and sends no claims. Each check compares a field
// with the condition for its claim, so a change to the tables that shuts a new character out shows
// up here.
TEST_F(DevServerAreas, ANewCharacterHasSomethingToClaimOnEachAwardScreen) {
    const auto p = devserver::newPlayer(server->tables(), "新人", 1, kNow);
    const auto* gifts = server->tables().getTargetArr<game::Upgrade>();
    ASSERT_TRUE(gifts && !gifts->empty());
    EXPECT_GE(p.avatar.dwPlayerLevel, 2);
    // The gifts are taken in table order, so the level has to reach the first row's for anything
    // to be claimable.
    EXPECT_GE(p.avatar.dwPlayerLevel, gifts->front().Lv());
    EXPECT_GT(p.accountInfo.dwCountConsumption, 0);
    // VIP level 0 is looked up as 1, the way the client reads it. The row's number of coin gifts
    // must be greater than the number already taken today.
    const auto* vip = server->tables().getAppointData<game::Vip, "VipLv">(game::CsvValue(std::max(p.accountInfo.dwVIPLevel, 1)));
    ASSERT_NE(vip, nullptr);
    EXPECT_GT(vip->Lucky(), p.avatar.dwAddMoneyActive);
}

// The voyage trial: the state of a new account, a run entered with its card offer pushed
// before the reply, a boost, the draw of the offered card only, and the reset refused at
// stage 1; each refusal is the reply alone with the trial's code.
TEST_F(DevServerAreas, TheVoyagePushesEachFieldAndTheCardBeforeTheReplyAndRefusesWhatTheClientWouldNot) {
    using GetInfo = GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo;
    using GotInfo = GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo;
    using Enter = GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter;
    using Entered = GatewayClienAndGameKlotski_Game2ClienKlotskiEnter;
    using Boost = GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute;
    using Boosted = GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute;
    using Field = GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo;
    using Offer = GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
    using Draw = GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward;
    using Drawn = GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward;
    using Reset = GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel;
    using ResetDone = GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel;
    seed(seeded());
    auto c = enter();
    c->send(*GetInfo::SNew(kAccount));
    auto info = c->next<GotInfo>();
    // The trial's state hangs on a pointer inside the message, so both the message and the pointer
    // are checked before it is followed.
    ASSERT_TRUE(info && info->stKlotskiInfoToClient);
    EXPECT_EQ(info->stKlotskiInfoToClient->dwLevel, 1);
    EXPECT_EQ(info->stKlotskiInfoToClient->dwDoing, 0);
    // What came back, in short: "field id=value", "card id", "reply code".
    auto said = [](const std::vector<GNetPacketPtr>& got) {
        // Messages of other classes are left out, so the lists show the trial's own pushes and the
        // reply. The draw's reply also names an index, and its text is longer for that reason.
        std::vector<std::string> out;
        for (const auto& m : got) {
            if (auto* f = dynamic_cast<const Field*>(m.get())) out.push_back(std::to_string(f->byType) + "=" + std::to_string(f->dwValue));
            else if (auto* o = dynamic_cast<const Offer*>(m.get())) out.push_back("card " + std::to_string(o->dwCardRewardID));
            else if (auto* e = dynamic_cast<const Entered*>(m.get())) out.push_back("reply " + std::to_string(e->dwResult));
            else if (auto* b = dynamic_cast<const Boosted*>(m.get())) out.push_back("reply " + std::to_string(b->dwResult));
            else if (auto* r = dynamic_cast<const ResetDone*>(m.get())) out.push_back("reply " + std::to_string(r->dwResult));
            else if (auto* d = dynamic_cast<const Drawn*>(m.get()))
                out.push_back("reply " + std::to_string(d->dwResult) + " index " + std::to_string(d->dwIndex));
        }
        return out;
    };
    using V = std::vector<std::string>;
    // Asked before the run is entered. The refusal must leave the state untouched, because the
    // entry right after it is expected to succeed from the start.
    c->send(*Boost::SNew(kAccount, 1));
    EXPECT_EQ(said(until<Boosted>(*c)), V{"reply 1005"}) << "no run yet";
    c->send(*Enter::SNew(kAccount));
    EXPECT_EQ(said(until<Entered>(*c)), (V{"1=1", "card 1", "reply 0"}));
    c->send(*Enter::SNew(kAccount));
    EXPECT_EQ(said(until<Entered>(*c)), V{"reply 1004"}) << "already in a run";
    // Boost 4 raises field 5 to 25 and the push comes before the reply. Boost 6 is refused
    // although the run is still going, so it is the number that is turned down.
    c->send(*Boost::SNew(kAccount, 4));
    EXPECT_EQ(said(until<Boosted>(*c)), (V{"5=25", "reply 0"}));
    c->send(*Boost::SNew(kAccount, 6));
    EXPECT_EQ(said(until<Boosted>(*c)), V{"reply 1001"});
    // The refused draw must not use up the offer: card 1 can still be drawn right after it. Once
    // drawn it is spent, and the third request gets the same code as the wrong card did.
    c->send(*Draw::SNew(kAccount, 2));
    EXPECT_EQ(said(until<Drawn>(*c)), V{"reply 1009 index 0"}) << "not the card offered";
    c->send(*Draw::SNew(kAccount, 1));
    EXPECT_EQ(said(until<Drawn>(*c)), V{"reply 0 index 0"});
    c->send(*Draw::SNew(kAccount, 1));
    EXPECT_EQ(said(until<Drawn>(*c)), V{"reply 1009 index 0"}) << "drawn already";
    // The run stands at stage 1, where there is nothing to go back from.
    c->send(*Reset::SNew(kAccount));
    EXPECT_EQ(said(until<ResetDone>(*c)), V{"reply 1010"}) << "stage 1";
}


// The storehouse: a new account's four dungeons (fresh, half fought, cleared, finished); a
// difficulty from its level only and once, the award of a cleared dungeon once, a give-up
// that leaves the dungeon fresh with a try less; each change pushed before its reply.
TEST_F(DevServerAreas, TheStorehousePushesEachDungeonBeforeTheReplyAndRefusesWhatTheClientWouldNot) {
    using Get = GatewayClienAndGameStorehouse_Clien2GameGetStorehouse;
    using Got = GatewayClienAndGameStorehouse_Game2ClienGetStorehouse;
    using SetHard = GatewayClienAndGameStorehouse_Clien2GameSetHard;
    using HardSet = GatewayClienAndGameStorehouse_Game2ClienSetHard;
    using Update = GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse;
    using Over = GatewayClienAndGameStorehouse_Client2GameOverStorehouse;
    using Overed = GatewayClienAndGameStorehouse_Game2ClientOverStorehouse;
    using Cede = GatewayClienAndGameStorehouse_Client2GameCedeStorehouse;
    using Ceded = GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse;
    auto p = seeded();
    // Level 45 is chosen between the second and the third difficulty: enough for the one, short of
    // the 60 the other needs.
    p.avatar.dwPlayerLevel = 45;
    seed(p);
    auto c = enter();
    c->send(*Get::SNew(kAccount));
    auto list = c->next<Got>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->listStorehousePVEToClient.size(), 4u);
    // A reference into the reply, which list keeps alive to the end of the test. The lambda below
    // builds its requests from the first entry.
    const auto& l = list->listStorehousePVEToClient;
    EXPECT_EQ(l[0]->dwhard, 0);
    EXPECT_EQ(l[0]->dwCheckpointsID, 60101);
    EXPECT_EQ(l[1]->dwCheckpointsID, 60202);
    EXPECT_EQ(l[1]->listNPCHP, (std::vector<std::int32_t>{900, 0, 975, 0, 0, 0}));
    // Two values stand for a state instead of a checkpoint. This one marks a dungeon that is
    // cleared with its award still open; 2147483646 marks one whose award was taken, which is also
    // what the claim below turns it into.
    EXPECT_EQ(l[2]->dwCheckpointsID, 2147483647);
    EXPECT_EQ(l[3]->dwIsOpen, 1);
    EXPECT_EQ(l[3]->dwCheckpointsID, 2147483646);
    // What came back, in short: "section hard at", "reply code".
    auto said = [](const std::vector<GNetPacketPtr>& got) {
        // An update is written as its open value, section, difficulty and checkpoint. Other
        // messages, such as the award's own pushes, are left out and have to be checked
        // separately.
        std::vector<std::string> out;
        for (const auto& m : got) {
            auto n = [](std::int32_t v) { return std::to_string(v); };
            if (auto* u = dynamic_cast<const Update*>(m.get())) {
                const auto& r = u->stStorehousePVEToClient;
                out.push_back(n(r.dwIsOpen) + " " + n(r.dwSectionID) + " " + n(r.dwhard) + " " + n(r.dwCheckpointsID));
            } else if (auto* h = dynamic_cast<const HardSet*>(m.get())) out.push_back("reply " + n(h->dwResult));
            else if (auto* o = dynamic_cast<const Overed*>(m.get())) out.push_back("reply " + n(o->dwResult));
            else if (auto* d = dynamic_cast<const Ceded*>(m.get())) out.push_back("reply " + n(d->dwResult));
        }
        return out;
    };
    using V = std::vector<std::string>;
    // Sends a copy of the fresh dungeon's record with just the section and difficulty replaced, so
    // a refusal can be traced to these two values.
    auto hard = [&](std::int32_t section, std::int32_t d) {
        SStorehousePVEToClient r = *l[0];
        r.dwhard = d;
        r.dwSectionID = section;
        c->send(*SetHard::SNew(kAccount, r));
        return said(until<HardSet>(*c));
    };
    EXPECT_EQ(hard(2003, 3), V{"reply 1702"}) << "level 45 is short of 60";
    // Section and difficulty have to match: 2002 belongs to difficulty 2 and 2003 to difficulty 3.
    // The two refusals before the accepted request must not count as the dungeon's one choice.
    EXPECT_EQ(hard(2003, 2), V{"reply 1703"}) << "the section does not follow the difficulty";
    EXPECT_EQ(hard(2002, 2), (V{"3 2002 2 60101", "reply 0"}));
    EXPECT_EQ(hard(2002, 2), V{"reply 1709"}) << "once per dungeon";
    // 2101 is the half-fought dungeon, so there is no award yet. It stays as it was, and the
    // give-up further down relies on that.
    c->send(*Over::SNew(kAccount, 2101));
    EXPECT_EQ(said(until<Overed>(*c)), V{"reply 1705"}) << "not cleared";
    c->send(*Over::SNew(kAccount, 2202));
    const auto paid = until<Overed>(*c);
    EXPECT_EQ(said(paid), (V{"2 2202 2 2147483646", "reply 0"}));
    // said() leaves this push out, so the same messages are searched a second time for the
    // diamonds. They must be pushed once and before the reply.
    EXPECT_EQ(fields(paid, SAccountInfoToClient::ID_dwGold, true).size(), 1u) << "the award's diamonds";
    c->send(*Over::SNew(kAccount, 2202));
    EXPECT_EQ(said(until<Overed>(*c)), V{"reply 1707"});
    // Giving up the half-fought dungeon puts its difficulty back to 0 and its checkpoint from
    // 60202 to 60201, so it can be chosen and fought from the start.
    c->send(*Cede::SNew(kAccount, 2101));
    EXPECT_EQ(said(until<Ceded>(*c)), (V{"1 2101 0 60201", "reply 0"}));
    c->send(*Cede::SNew(kAccount, 2301));
    EXPECT_EQ(said(until<Ceded>(*c)), V{"reply 1708"}) << "finished";
}
