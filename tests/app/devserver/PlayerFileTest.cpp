// The development server as a small game server: a new account creates its character and
// chooses a first hero, progress is kept in the account's file, and a server killed at any
// moment (kill -9 while it writes) restarts with an intact player.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "BuildPaths.h"
#include "DevGameClient.h"
#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "devserver/NoticeHttp.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "runtime/display/FontProvider.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "support/ScopedTempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
using CreateReply = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using AvatarInfo = GatewayClienAndGameData_Game2ClienSendAvatarInfo;
using AvatarField = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using DataFinished = GatewayClienAndGameData_Game2ClienDataFinished;
using FirstHero = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
using FirstHeroReply = GatewayClienAndGameData_Game2ClientUpdateFirstHeroID;
using NewHero = GatewayClientAndGameHero_GameNotifyClientCreateHero;
using PveAward = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
using PveResult = GatewayClienAndGameBattle_Game2ClienBattleResult;

const Uint64 kAccount(2, 4242);
constexpr std::int32_t kMap = 10101;  // the first map of the development tables

// A development server in a child process, so that the test can kill it outright.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& data) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            rt::SteadyClock clock;
            rt::Loop loop(clock);
            rt::NetContext net(loop);
            devserver::DevServer::Options o;
            o.heartbeatMs = 0;
            o.dataFolder = data.string();
            o.tablesFolder = SOURCE_DIR "/assets/bin-assets/pc/Csv";
            devserver::DevServer server(net, o);
            const std::uint16_t port = server.gatewayPort();
            if (::write(fds[1], &port, sizeof port) != sizeof port) ::_exit(1);
            ::close(fds[1]);
            loop.run();
            ::_exit(0);
        }
        ::close(fds[1]);
        if (::read(fds[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        ::close(fds[0]);
    }
    ~ServerProcess() { kill(); }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    std::uint16_t port() const { return port_; }

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

std::optional<devserver::LoginSync> readPlayer(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    return devserver::LoginSync::fromJson(j);
}

}  // namespace

TEST(DevServerGame, ANewAccountCreatesChoosesAFirstHeroAndIsKnownAfterARestart) {
    testsupport::ScopedTempDir dir;
    {
        ServerProcess server(dir.path());
        ASSERT_NE(server.port(), 0);
        devtest::DevGameClient c(server.port());
        ASSERT_TRUE(c.connected());
        c.send(*GwLogin::SNew(kAccount));
        auto info = c.next<PlayerInfo>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->NeedCreate, 1);
        // An empty name is refused and nothing is made.
        c.send(*Create::SNew(kAccount, std::int32_t(0), std::string("")));
        auto refused = c.next<CreateReply>();
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->Res, 0);
        c.send(*Create::SNew(kAccount, std::int32_t(0), std::string("林风")));
        auto made = c.next<CreateReply>();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Res, 0);
        info = c.next<PlayerInfo>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->NeedCreate, 0);
        EXPECT_EQ(info->PlayerName, "林风");
        c.send(*EnterGame::SNew());
        auto avatar = c.next<AvatarInfo>();
        ASSERT_TRUE(avatar);
        EXPECT_EQ(avatar->stAvatarInfoToClient->dwFirstHeroID, 0);
        ASSERT_TRUE(c.next<DataFinished>());
        // Not one of the three first heroes: refused; then a good choice makes the hero.
        c.send(*FirstHero::SNew(kAccount, std::int32_t(0)));
        auto bad = c.next<FirstHeroReply>();
        ASSERT_TRUE(bad);
        EXPECT_NE(bad->dwResult, 0);
        c.send(*FirstHero::SNew(kAccount, std::int32_t(9007)));
        auto hero = c.next<NewHero>();
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->pHeroInfoToClient->dwHeroID, 9007);
        EXPECT_EQ(hero->pHeroInfoToClient->dwPos, 0);
        auto chosen = c.next<FirstHeroReply>();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->dwResult, 0);
        // A second choice is refused.
        c.send(*FirstHero::SNew(kAccount, std::int32_t(9001)));
        auto again = c.next<FirstHeroReply>();
        ASSERT_TRUE(again);
        EXPECT_NE(again->dwResult, 0);
    }
    ServerProcess server(dir.path());
    devtest::DevGameClient c(server.port());
    c.send(*GwLogin::SNew(kAccount));
    auto info = c.next<PlayerInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->NeedCreate, 0);
    EXPECT_EQ(info->PlayerName, "林风");
    c.send(*EnterGame::SNew());
    auto avatar = c.next<AvatarInfo>();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->stAvatarInfoToClient->szPlayerName, "林风");
    EXPECT_EQ(avatar->stAvatarInfoToClient->dwFirstHeroID, 9007);
}

// Every win report is saved before its reply goes out. The server is killed at random
// moments with saves under way; each restart finds a whole player that holds at least the
// coins of the last reply the client got.
TEST(DevServerGame, AKillDuringWritesNeverLeavesABrokenPlayerFile) {
    testsupport::ScopedTempDir dir;
    const fs::path file = dir.path() / "player-2-4242.json";
    {
        auto seed = devserver::LoginSync::large(kAccount, 200);
        seed.avatar.szPlayerName = "耐久";
        seed.avatar.dwMoney = 0;
        std::ofstream(file, std::ios::binary) << seed.toJson().dump(1);
    }
    std::mt19937 rng(20261227);
    std::int32_t acknowledged = 0;
    for (int round = 0; round < 6; ++round) {
        ServerProcess server(dir.path());
        ASSERT_NE(server.port(), 0) << "round " << round;
        devtest::DevGameClient c(server.port());
        ASSERT_TRUE(c.connected());
        c.send(*GwLogin::SNew(kAccount));
        auto info = c.next<PlayerInfo>();
        ASSERT_TRUE(info) << "round " << round;
        ASSERT_EQ(info->NeedCreate, 0) << "round " << round << ": the player was lost";
        auto before = readPlayer(file);
        ASSERT_TRUE(before) << "round " << round << ": the file is not a player";
        EXPECT_GE(before->avatar.dwMoney, acknowledged) << "round " << round;
        EXPECT_FALSE(fs::exists(fs::path(file).concat(".broken")));
        // A burst of reports, then the kill after a random number of replies.
        const int sent = 10 + int(rng() % 20);
        for (int i = 0; i < sent; ++i) c.send(*PveAward::SNew(kAccount, kMap, std::int32_t(3), std::int32_t(1001), std::int32_t(50)));
        const int waitFor = 1 + int(rng() % (sent - 1));
        std::int32_t money = 0;
        for (int got = 0; got < waitFor;) {
            auto m = c.nextAny();
            ASSERT_TRUE(m) << "round " << round;
            if (auto f = std::dynamic_pointer_cast<const AvatarField>(m); f && f->byType == SAvatarInfoToClient::ID_dwMoney)
                money = f->dwValue;
            if (std::dynamic_pointer_cast<const PveResult>(m)) {
                ++got;
                acknowledged = money;
            }
        }
        server.kill();
    }
    auto last = readPlayer(file);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->avatar.szPlayerName, "耐久");
    EXPECT_GE(last->avatar.dwMoney, acknowledged);
    EXPECT_GT(acknowledged, 0);
}

TEST(DevServerWeb, ASecondServiceCannotTakeAPortAnotherHolds) {
    devserver::NoticeHttp first("127.0.0.1", 0, {}, nullptr);
    ASSERT_NE(first.port(), 0);
    devserver::NoticeHttp second("127.0.0.1", first.port(), {}, nullptr);
    EXPECT_EQ(second.port(), 0);
}

// `make run` and the window tests draw the notice inside the client's process: the client's
// text stays drawn by the client's fonts.
TEST(DevServerWeb, DrawingTheNoticeLeavesTheProcessItsFontProvider) {
    struct ClientFonts : rt::FontProvider {
        rt::FontMetrics metrics(const std::string&, int size) override { return {float(size), 0, float(size)}; }
        const rt::Glyph* glyph(const std::string&, int, char32_t) override { return nullptr; }
    } client;
    rt::FontProvider* before = rt::setFontProvider(&client);
    const auto picture = devserver::drawNoticePicture({"欢迎"});
    EXPECT_EQ(&rt::fontProvider(), &client);
    rt::setFontProvider(before);
    EXPECT_FALSE(picture.empty());
}
