// The development server as a small game server: a new account creates its character and
// chooses a first hero, progress is kept in the account's file, and a server killed at any
// moment (kill -9 while it writes) restarts with an intact player.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

rt::Loop* childLoop = nullptr;
void quitChild(int) {
    if (childLoop) childLoop->quit();
}

// A development server in a child process, so that the test can kill it outright. It
// writes changed players every `saveEveryMs` and stops as the program does on SIGTERM.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& data, std::int64_t saveEveryMs = 1000) {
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
            o.saveEveryMs = saveEveryMs;
            {
                devserver::DevServer server(net, o);
                const std::uint16_t port = server.gatewayPort();
                childLoop = &loop;
                std::signal(SIGTERM, quitChild);
                if (::write(fds[1], &port, sizeof port) != sizeof port) ::_exit(1);
                ::close(fds[1]);
                loop.run();
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        if (::read(fds[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        ::close(fds[0]);
    }
    ~ServerProcess() { kill(); }
    void kill() { end(SIGKILL); }
    // Stops it as a SIGTERM does; true when it exited by itself.
    bool stop() { return end(SIGTERM); }
    bool end(int signal) {
        if (pid_ <= 0) return false;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        // Stopped within its save interval: what is still unwritten is written on the way out.
        EXPECT_TRUE(server.stop());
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

// Win reports change the players faster than they are written; the server is killed at
// random moments with writes under way. Each restart finds every player whole, never behind
// what was on disk before, and a player left alone reaches its file within the save
// interval with no further request.
TEST(DevServerGame, AKillDuringWritesNeverLeavesABrokenPlayerFile) {
    testsupport::ScopedTempDir dir;
    constexpr int kPlayers = 4;
    std::vector<Uint64> accounts;
    std::vector<fs::path> files;
    for (int i = 0; i < kPlayers; ++i) {
        accounts.emplace_back(2, 4242 + i);
        files.push_back(dir.path() / ("player-2-" + std::to_string(4242 + i) + ".json"));
        auto seed = devserver::LoginSync::large(accounts[i], 200);
        seed.avatar.szPlayerName = "耐久" + std::to_string(i);
        seed.avatar.dwMoney = 0;
        std::ofstream(files[i], std::ios::binary) << seed.toJson().dump(1);
    }
    std::mt19937 rng(20261227);
    std::vector<std::int32_t> onDisk(kPlayers, 0), acknowledged(kPlayers, 0);
    int caughtUp = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ServerProcess server(dir.path(), 50);
        ASSERT_NE(server.port(), 0);
        std::vector<std::unique_ptr<devtest::DevGameClient>> clients;
        for (int i = 0; i < kPlayers; ++i) {
            auto before = readPlayer(files[i]);
            ASSERT_TRUE(before) << files[i] << " is not a whole player";
            EXPECT_EQ(before->avatar.szPlayerName, "耐久" + std::to_string(i));
            EXPECT_GE(before->avatar.dwMoney, onDisk[i]) << "went back";
            onDisk[i] = before->avatar.dwMoney;
            EXPECT_FALSE(fs::exists(fs::path(files[i]).concat(".broken")));
            auto& c = *clients.emplace_back(std::make_unique<devtest::DevGameClient>(server.port()));
            ASSERT_TRUE(c.connected());
            c.send(*GwLogin::SNew(accounts[i]));
            auto info = c.next<PlayerInfo>();
            ASSERT_TRUE(info);
            ASSERT_EQ(info->NeedCreate, 0) << "the player was lost";
        }
        // A burst of reports from each, then the kill after a random number of replies.
        // Every other round the last player hears all its replies and its file is watched
        // until it holds them: written by the server's own clock, before any exit.
        const bool watch = round % 2 == 1;
        for (int i = 0; i < kPlayers; ++i) {
            auto& c = *clients[i];
            const int sent = 10 + int(rng() % 20);
            for (int k = 0; k < sent; ++k)
                c.send(*PveAward::SNew(accounts[i], kMap, std::int32_t(3), std::int32_t(1001), std::int32_t(50)));
            const int waitFor = watch && i == kPlayers - 1 ? sent : 1 + int(rng() % (sent - 1));
            std::int32_t money = 0;
            for (int got = 0; got < waitFor;) {
                auto m = c.nextAny();
                ASSERT_TRUE(m);
                if (auto f = std::dynamic_pointer_cast<const AvatarField>(m); f && f->byType == SAvatarInfoToClient::ID_dwMoney)
                    money = f->dwValue;
                if (std::dynamic_pointer_cast<const PveResult>(m)) {
                    ++got;
                    acknowledged[i] = money;
                }
            }
        }
        if (watch) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            std::optional<devserver::LoginSync> now;
            while (std::chrono::steady_clock::now() < deadline) {
                now = readPlayer(files.back());
                ASSERT_TRUE(now) << "a torn file while the server runs";
                if (now->avatar.dwMoney >= acknowledged.back()) break;
            }
            EXPECT_EQ(now->avatar.dwMoney, acknowledged.back()) << "not written while the server ran";
            ++caughtUp;
        }
        server.kill();
    }
    for (int i = 0; i < kPlayers; ++i) {
        auto last = readPlayer(files[i]);
        ASSERT_TRUE(last) << files[i];
        EXPECT_EQ(last->avatar.szPlayerName, "耐久" + std::to_string(i));
        EXPECT_GE(last->avatar.dwMoney, onDisk[i]);
    }
    EXPECT_GT(acknowledged.back(), 0);
    EXPECT_EQ(caughtUp, 3);
}

// A write cut short by a kill leaves its temporary beside the file; the next start removes
// those of processes that are gone and keeps everything else.
TEST(DevServerGame, TemporariesOfAKilledServerAreRemovedAtTheNextStart) {
    testsupport::ScopedTempDir dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    auto p = devserver::LoginSync::sample(kAccount, "留下");
    std::ofstream(dir.path() / "player-2-4242.json", std::ios::binary) << p.toJson().dump(1);
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {".player-2-4242.json.tmp." + dead, true},
        {".player-7--3.json.tmp." + dead, true},
        {".player-2-4242.json.tmp." + alive, false},  // a live server's write under way
        {".notes.json.tmp." + dead, false},
        {".player-2-4242.json.tmp.", false},
        {"player-2-4242.json.tmp." + dead, false},
    };
    for (const auto& c : cases) std::ofstream(dir.path() / c.name) << "{\"half";
    {
        devserver::PlayerStore store(dir.path());
        for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << c.name;
        ASSERT_TRUE(store.find(kAccount));
        EXPECT_EQ(store.find(kAccount)->avatar.szPlayerName, "留下");
    }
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
