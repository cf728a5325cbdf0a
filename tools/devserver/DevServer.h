#pragma once
// A small local account server and gateway for development and tests: accepts any name
// and password, lists two servers, hands out its own gateway on the server choice and
// drives the heartbeat. With a data folder it is a small game server: a new account names
// a character (11_4 asks for it, 11_6/11_7), chooses a first hero (21_7/21_8) and keeps its
// player in a file of its own; the login sync sends that player with what the idle battle
// won while it was away. Without one every account starts as the recorded player (a JSON
// file, or a small built-in one) and keeps what it wins while the server runs. Requests
// go to the feature areas through one table keyed by message (`on<Message>`); a request
// no area answers is logged once by name. It listens on the loopback address only and runs
// on the caller's loop.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "BuildPaths.h"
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
        // The player every account starts as, in the recorded sync's JSON form; empty or
        // unreadable: the built-in sample player.
        std::string playerFile;
        // One JSON file per account's player; empty: no creation, every account starts as
        // the recorded player above and keeps its changes in memory.
        std::string dataFolder;
        // The development tables (comma-separated files) players and rewards come from;
        // empty: none.
        std::string tablesFolder = SOURCE_DIR "/assets/bin-assets/pc/Csv";
        // A frame whose header came but whose body is still short this long after it
        // began closes its connection (loop time).
        std::int64_t frameStallMs = 30000;
        // Changed players are written this often (loop time), and when the server stops.
        std::int64_t saveEveryMs = 1000;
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

    struct Conn;
    // One request as a feature area's handler sees it: the logged-in account of the
    // connection, a way to answer on it and the account's player.
    struct Exchange {
        game::Uint64 account;
        std::function<void(const game::GNetPacket&)> reply;
        // The account's player (null before the gateway login, or while a new account has
        // no character) and the call that marks it changed (written at the next flush).
        LoginSync* player = nullptr;
        std::function<void()> save;
        std::shared_ptr<Conn> conn;  // the connection the request came on

        // Field pushes of the avatar (21_2) and account (21_4) records.
        void pushAvatar(int field, std::int32_t value);
        void pushAccount(int field, std::int32_t value);
    };

    // The handler of one client message: `on<Message>([](Exchange&, const Message&) {...})`.
    // Feature areas add theirs in their own files (installAreas). A message only the
    // server receives is registered for decoding here; a second handler of one message is
    // a programming error and throws.
    template <class Msg, class Fn>
    void on(Fn&& fn) {
        const game::GNetPacketCreator::Entry* known = creator_.find(Msg::SFamilyID, Msg::SPacketID);
        if (!known)
            creator_.RegisterPacketClass<Msg>();
        else if (known->className != Msg::SClassName())
            throw std::logic_error("devserver: " + Msg::SClassName() + " has the codes of " + known->className);
        const int key = Msg::SFamilyID * 256 + Msg::SPacketID;
        if (handlers_.count(key)) throw std::logic_error("devserver: two handlers of " + Msg::SClassName());
        // The registry builds exactly Msg for its codes, so the cast is safe.
        handlers_[key] = [f = std::forward<Fn>(fn)](Exchange& ex, const game::GNetPacket& m) mutable {
            f(ex, static_cast<const Msg&>(m));
        };
    }
    bool answers(int family, int packet) const { return handlers_.count(family * 256 + packet) != 0; }

    // The session steps the gateway area asks for.
    // 11_1: the connection belongs to the account from now on; an earlier gateway
    // connection of the same account is closed, as a real server closes it.
    void bindAccount(Exchange& ex, const game::Uint64& account);
    // 11_2: the account's player sync (nothing when it has no character yet).
    void sendSync(Exchange& ex);
    void countHeartbeatAnswer() { ++heartbeatAnswers_; }
    // Runs after each login's sync, on its connection (what an area pushes at every login).
    void afterSync(std::function<void(Exchange&)> fn) { afterSync_.push_back(std::move(fn)); }
    // Sends the message to every gateway connection whose player is in the game.
    void broadcast(const game::GNetPacket& msg);
    // True while new accounts create characters (a data folder is given).
    bool createsPlayers() const { return !options_.dataFolder.empty(); }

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
    using Handler = std::function<void(Exchange&, const game::GNetPacket&)>;
    void accept(asio::ip::tcp::acceptor& acceptor, bool gateway);
    void read(const std::shared_ptr<Conn>& c);
    void watchStall(const std::shared_ptr<Conn>& c, bool progressed);
    void close(Conn& c, const std::string& why);
    void handle(const std::shared_ptr<Conn>& c, const game::GNetPacket& msg);
    void send(Conn& c, const game::GNetPacket& msg);
    void write(Conn& c);
    void settleOffline(LoginSync& player);
    LoginSync recordedPlayer(const game::Uint64& account) const;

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
    rt::Connection flush_;
    int heartbeatAnswers_ = 0;
    std::unordered_map<int, Handler> handlers_;
    std::vector<std::function<void(Exchange&)>> afterSync_;
    std::set<std::string> unanswered_;  // logged once each
};

// Installs every feature area's handlers (Areas.cpp).
void installAreas(DevServer& server);

}  // namespace devserver
