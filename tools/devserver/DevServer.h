#pragma once
// A small local account server and gateway for development and tests: accepts any name
// and password, lists two servers, hands out its own gateway on the server choice and
// drives the heartbeat. With a data folder it is a small game server: a new account names
// a character (11_4 asks for it, 11_6/11_7), chooses a first hero (21_7/21_8) and keeps its
// player in a file of its own; the login sync sends that player with what the idle battle
// won while it was away. Without one every account logs in as the recorded player (a JSON
// file, or a small built-in one). It listens on the loopback address only and runs on the
// caller's loop.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/LoginSync.h"
#include "devserver/PlayerStore.h"
#include "game/manager/CsvManager.h"
#include "game/network/api/Uint64.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/classes/ServerInfo.h"
#include "runtime/net/NetContext.h"

namespace rt {
class KeyValueStore;
}

namespace devserver {

class DevServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t accountPort = 0;  // 0: any free port
        std::uint16_t gatewayPort = 0;
        std::int64_t heartbeatMs = 10000;  // 12_1 to every gateway connection this often
        // The player every account logs in as, in the recorded sync's JSON form; empty or
        // unreadable: the built-in sample player.
        std::string playerFile;
        // One JSON file per account's player; empty: no creation, every account is the
        // recorded player above.
        std::string dataFolder;
        // The development tables (comma-separated files) new players and rewards come from.
        std::string tablesFolder;
        // Server clock in seconds; the system clock when not given.
        std::function<std::int64_t()> now;
    };

    DevServer(rt::NetContext& net, Options options);

    // Points the client's "config" store at host:port ("ip" and "port") unless it already
    // names another server; false (nothing written) then.
    static bool pointConfig(rt::KeyValueStore& store, const std::string& host, std::uint16_t port);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // One game exchange as a feature area's handler sees it: the logged-in account of the
    // connection and a way to answer on it.
    struct Exchange {
        game::Uint64 account;
        std::function<void(const game::GNetPacket&)> reply;
        // The account's player (null when it has none yet) and the call that writes it
        // after a change.
        LoginSync* player = nullptr;
        std::function<void()> save;
    };
    // A feature area's handler: true when it took the message. Areas add theirs in
    // Areas.cpp, so each area of the server keeps to its own file.
    using Handler = std::function<bool(Exchange&, const game::GNetPacket&)>;
    void addHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
    // What it decodes with: an area registers here the client messages only it receives.
    game::GNetPacketCreator& creator() { return creator_; }
    rt::NetContext& net() { return net_; }
    const Options& options() const { return options_; }
    const game::CsvManager& tables() const { return tables_; }
    PlayerStore& players() { return players_; }
    std::int32_t now() const;

    std::uint16_t accountPort() const { return accountPort_; }
    std::uint16_t gatewayPort() const { return gatewayPort_; }
    const std::vector<game::ServerInfo>& servers() const { return servers_; }
    // Heartbeat answers received so far, over all gateway connections.
    int heartbeatAnswers() const { return heartbeatAnswers_; }

private:
    struct Conn;
    void accept(asio::ip::tcp::acceptor& acceptor, bool gateway);
    void read(const std::shared_ptr<Conn>& c);
    void handle(Conn& c, const game::GNetPacket& msg);
    void send(Conn& c, const game::GNetPacket& msg);
    void write(Conn& c);
    void sendSync(Conn& c);
    bool handleNewPlayer(Conn& c, const game::GNetPacket& msg);
    void settleOffline(LoginSync& player);

    rt::NetContext& net_;
    Options options_;
    game::GNetPacketCreator creator_;
    game::CsvManager tables_;
    PlayerStore players_;
    asio::ip::tcp::acceptor account_;
    asio::ip::tcp::acceptor gateway_;
    std::uint16_t accountPort_ = 0;
    std::uint16_t gatewayPort_ = 0;
    std::vector<game::ServerInfo> servers_;
    std::vector<std::shared_ptr<Conn>> conns_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int heartbeatAnswers_ = 0;
    std::vector<Handler> handlers_;
};

// Installs every feature area's handlers (Areas.cpp).
void installAreas(DevServer& server);

}  // namespace devserver
