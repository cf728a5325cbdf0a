// The development server's player files are read back at a login: a player's own file in the
// data folder (the player store), or the one given with --player that every account starts
// as. Whatever bytes either holds, a gateway login must set a damaged file aside or take
// the player, and every message of the sync the server then sends must decode on the
// client's side. Real sockets on 127.0.0.1; the first input byte picks the file.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "devserver/DevServer.h"
#include "driver/Loopback.h"
#include "driver/SeedEdit.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"

namespace fs = std::filesystem;

namespace {

// Away for two hours on a map with rewards, its money and experience near the top.
constexpr std::string_view kSeed = R"({"accountText":"7","nowTime":1767225600,
"avatar":{"szPlayerName":"开发者","dwFirstHeroID":9001,"dwPlayerLevel":12,"dwExp":2147483000,"dwMoney":2147480000,
"dwMapID":10101,"dwOfflineSectionID":1001,"dwLeaveTime":1699992800,"dwSectionID":1001},
"accountInfo":{"dwGold":520,"dwVIPLevel":1},
"heroes":[{"dwHeroID":9001,"dwPos":0,"dwLevel":12}],"items":[{"dwItemID":60001,"dwPos":1,"dwNum":5}],
"mails":[{"dwMailID":1,"szTitle":"t"}],"offlineDrops":[{"dwItemID":1,"dwItemCnt":3}],
"usedGiftCodes":["ab"],"countsDay":19675})";

using GwLogin = game::GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = game::GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = game::GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using DataFinished = game::GatewayClienAndGameData_Game2ClienDataFinished;

struct Rig {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    fs::path folder;
    std::unique_ptr<devserver::DevServer> store, recorded;
    game::GNetPacketCreator client;
    int logins = 0;

    Rig() {
        // In memory where there is such a file system: every save syncs its file twice.
        std::string name = fs::is_directory("/dev/shm") ? "/dev/shm/fuzz_player_file.XXXXXX" : "/tmp/fuzz_player_file.XXXXXX";
        if (!::mkdtemp(name.data())) std::abort();
        folder = name;
        game::NetworkFamilies::RegisterAll(client);
        start();
    }
    ~Rig() {
        store.reset();
        recorded.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Every player read stays in the servers' memory: fresh servers now and then.
    void start() {
        store.reset();
        recorded.reset();
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.now = [] { return std::int64_t(1700000000); };
        o.dataFolder = (folder / "players").string();
        store = std::make_unique<devserver::DevServer>(net, o);
        o.dataFolder.clear();
        fs::create_directories(folder / "recorded");  // each folder emptied after each login
        o.playerFile = (folder / "recorded" / "player.json").string();
        recorded = std::make_unique<devserver::DevServer>(net, o);
    }
};

Rig& rig() {
    static Rig r;
    return r;
}

void sendAll(int fd, const game::GNetPacket& msg) {
    std::vector<std::uint8_t> bytes;
    if (!game::FrameWriter::encode(msg, bytes)) std::abort();
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) std::abort();
        at += std::size_t(n);
    }
}

// Logs in as a new account and reads the replies up to the sync's end (or the close).
void login(bool own, std::string_view file) {
    Rig& r = rig();
    if (++r.logins % 200 == 0) r.start();
    const game::Uint64 account(1, r.logins);
    devserver::DevServer& server = own ? *r.store : *r.recorded;
    const fs::path path = own ? server.players().fileOf(account) : fs::path(server.options().playerFile);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));
    const int fd = fuzz::connectLoopback(server.gatewayPort());
    sendAll(fd, *GwLogin::SNew(account));
    sendAll(fd, *EnterGame::SNew());
    game::FrameReader reader;
    bool done = false;
    for (int turn = 0; turn < 10000 && !done; ++turn) {
        r.loop.turn();
        std::uint8_t buf[16384];
        ssize_t n;
        while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reader.append(buf, std::size_t(n));
        if (n == 0) done = true;
        game::DataPacket frame;
        game::FrameReader::Result got;
        while ((got = reader.next(frame)) == game::FrameReader::Result::Frame) {
            auto decoded = r.client.GetNetPacket(frame);
            // What the server encoded from the player, the client reads.
            if (decoded.status != game::GNetPacketCreator::Status::Ok) __builtin_trap();
            // The sync's end, or no sync to come: a file set aside leaves the account without a player.
            if (std::dynamic_pointer_cast<const DataFinished>(decoded.packet)) done = true;
            if (auto info = std::dynamic_pointer_cast<const PlayerInfo>(decoded.packet); info && info->NeedCreate) done = true;
        }
        if (got == game::FrameReader::Result::BadHeader) __builtin_trap();
    }
    ::close(fd);
    for (int turn = 0; turn < 3; ++turn) r.loop.turn();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path.parent_path(), ec)) fs::remove(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool own = data[0] & 1;
    return fuzz::textTarget(kSeed, data + 1, size - 1, [own](std::string_view file) { login(own, file); }, 8);
}
