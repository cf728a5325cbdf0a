/*
 * Listens on an account port and a gateway port, cuts incoming bytes into frames and hands each
 * decoded message to the handler registered for it. Control runs from read through handle into an
 * area's handler, whose replies pass through send, queue on the connection and leave one by one in
 * write. On the gateway, bindAccount ties an account and its player to the connection, and
 * sendSync then sends that player's state. Socket callbacks hold a weak reference to alive_ and
 * return once the server is gone. A closed connection stays in conns_ until a later accept sweeps
 * it out.
 */
#include "DevServer.h"

#include <asio/write.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <fstream>

#include "devserver/DevPlayer.h"
#include "devserver/LoginSync.h"
#include "devserver/ServerInfos.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace devserver {

using asio::ip::tcp;
using namespace game;

// Owned jointly by conns_ and the callbacks of its pending socket operations, so it can outlive
// close; `open` is what tells a late callback to stop.
struct DevServer::Conn {
    explicit Conn(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    bool gateway = false;
    bool open = true;
    std::array<std::uint8_t, 16 * 1024> buf{};
    FrameReader reader;
    rt::Connection heartbeat;
    rt::Connection stall;  // armed while a frame is only partly read
    Uint64 account;  // gateway id of the account logged in here
    bool inGame = false;  // its player's sync was sent: a close is the player leaving
    std::deque<std::vector<std::uint8_t>> out;  // frames waiting; the front one is being written
};

void DevServer::Exchange::pushAvatar(int field, std::int32_t value) {
    reply(*GatewayClienAndGameData_Game2ClienUpdateAvatarInfo::SNew(account, std::int32_t(field), value));
}

void DevServer::Exchange::pushAccount(int field, std::int32_t value) {
    reply(*GatewayClienAndGameData_Game2ClienUpdateAccountInfo::SNew(account, std::int32_t(field), value));
}

// Packet types, tables and areas are set up before the first accept, so a connection finds its
// handlers in place. A failure to open, bind or listen throws out of the constructor.
DevServer::DevServer(rt::NetContext& net, Options options)
    : net_(net), options_(std::move(options)), players_(options_.dataFolder), account_(net.io()), gateway_(net.io()) {
    NetworkFamilies::RegisterAll(creator_);
    if (!options_.tablesFolder.empty()) loadTables(tables_, options_.tablesFolder);
    servers_ = {makeServerInfo(1, 1, "开发服一", 1, 1700000000), makeServerInfo(1, 2, "开发服二", 0, 1710000000)};
    installAreas(*this);
    auto open = [&](tcp::acceptor& a, std::uint16_t port) {
        // make_address takes a literal IP address and throws on a host name. With port 0 the
        // system picks a free one, which is why the port is read back from the socket.
        const tcp::endpoint ep(asio::ip::make_address(options_.host), port);
        a.open(ep.protocol());
        a.set_option(tcp::acceptor::reuse_address(true));
        a.bind(ep);
        a.listen();
        return a.local_endpoint().port();
    };
    accountPort_ = open(account_, options_.accountPort);
    gatewayPort_ = open(gateway_, options_.gatewayPort);
    accept(account_, false);
    accept(gateway_, true);
    if (players_.persistent() && options_.saveEveryMs > 0)
        flush_ = net_.loop().setInterval(options_.saveEveryMs, [this] { players_.flush(); });
    rt::log("devserver", "account server on " + options_.host + ":" + std::to_string(accountPort_) + ", gateway on " +
                             options_.host + ":" + std::to_string(gatewayPort_));
}

bool DevServer::pointConfig(rt::KeyValueStore& store, const std::string& host, std::uint16_t port) {
    // A null counts as absent, as the client's settings read it.
    const auto ip = store.getString("ip");
    const auto storedPort = store.getInt("port");
    // Values already stored for another server are left alone: a matching ip with a different port
    // still returns false, and nothing is written. Absent values do not stand in the way.
    if ((ip && *ip != host) || (storedPort && *storedPort != port)) return false;
    return store.set("ip", host) && store.set("port", std::int64_t(port));
}

DevServer::~DevServer() {
    *alive_ = false;
    flush_.disconnect();
    asio::error_code ec;
    account_.close(ec);
    gateway_.close(ec);
    for (auto& c : conns_) {
        c->heartbeat.disconnect();
        c->stall.disconnect();
        c->socket.close(ec);
    }
}

// The connection object exists before its client does, since the socket has to be there to accept
// into. Each success starts the next accept; closing the acceptor completes the pending one with
// an error, which ends the chain.
void DevServer::accept(tcp::acceptor& acceptor, bool gateway) {
    auto c = std::make_shared<Conn>(net_.io());
    c->gateway = gateway;
    std::weak_ptr<bool> alive = alive_;
    acceptor.async_accept(c->socket, [this, alive, c, &acceptor, gateway](const asio::error_code& ec) {
        if (alive.expired() || ec) return;
        asio::error_code ignored;
        c->socket.set_option(tcp::no_delay(true), ignored);
        // Closed connections are removed here and not in close, because close is also called from
        // loops over conns_, such as the one in bindAccount.
        std::erase_if(conns_, [](const auto& p) { return !p->open; });
        conns_.push_back(c);
        rt::log("devserver", std::string(gateway ? "gateway" : "account") + " connection");
        read(c);
        accept(acceptor, gateway);
    });
}

// May be called repeatedly: the first call clears `open` and later ones return at once. Closing
// the socket makes pending operations complete with an error, and their callbacks then find the
// connection closed.
void DevServer::close(Conn& c, const std::string& why) {
    if (!c.open) return;
    c.open = false;
    c.heartbeat.disconnect();
    c.stall.disconnect();
    rt::log("devserver", std::string(c.gateway ? "gateway" : "account") + " connection closed" +
                             (why.empty() ? std::string() : ": " + why));
    // The player leaves now, whenever the socket's last completion runs.
    if (c.inGame && createsPlayers())
        if (LoginSync* p = players_.find(c.account)) {
            p->avatar.dwLeaveTime = now();
            players_.save(c.account);
        }
    c.inGame = false;
    asio::error_code ignored;
    c.socket.close(ignored);
}

void DevServer::read(const std::shared_ptr<Conn>& c) {
    std::weak_ptr<bool> alive = alive_;
    c->socket.async_read_some(asio::buffer(c->buf), [this, alive, c](const asio::error_code& ec, std::size_t n) {
        if (alive.expired() || !c->open) return;
        if (ec) {
            close(*c, {});
            return;
        }
        c->reader.append(c->buf.data(), n);
        DataPacket frame;
        bool progressed = false;
        // One read may bring several frames or only part of one, so frames are taken until the
        // reader asks for more; the rest waits in the reader for the next read.
        for (;;) {
            const auto r = c->reader.next(frame);
            if (r == FrameReader::Result::NeedMore) break;
            // After a bad header the start of the next frame is unknown, so the connection ends. A
            // well-framed message that cannot be decoded is merely skipped below.
            if (r == FrameReader::Result::BadHeader) {
                rt::log("devserver", "broken frame header; closing", 10);
                close(*c, "broken frame header");
                return;
            }
            progressed = true;
            auto got = creator_.GetNetPacket(frame);
            if (got.status != GNetPacketCreator::Status::Ok) {
                rt::log("devserver", "unknown or malformed " + std::to_string(frame.PrimaryCode) + "_" +
                                         std::to_string(frame.SecondaryCode), 5);
                continue;
            }
            // The message's own log text masks the password.
            rt::log("devserver", "recv " + got.packet->toString());
            handle(c, *got.packet);
            // A handler may have closed this connection, and then neither the timer nor another
            // read may be started.
            if (!c->open) return;
        }
        watchStall(c, progressed);
        read(c);
    });
}

// A partial frame starts the clock; a read that completes a frame starts it anew, so
// only a frame that stops coming closes the connection.
void DevServer::watchStall(const std::shared_ptr<Conn>& c, bool progressed) {
    if (c->reader.buffered() == 0) {
        c->stall.disconnect();
        return;
    }
    // The running deadline stays when bytes arrive without completing a frame, so a frame sent one
    // byte at a time cannot keep extending it.
    if (c->stall.connected() && !progressed) return;
    // The connection owns this timer, so a strong reference in its callback would keep the
    // connection alive through itself.
    std::weak_ptr<Conn> weak = c;
    c->stall = net_.loop().setTimeout(options_.frameStallMs, [this, weak] {
        if (auto conn = weak.lock()) close(*conn, "a frame stalled for " + std::to_string(options_.frameStallMs) + " ms");
    });
}

void DevServer::send(Conn& c, const GNetPacket& msg) {
    std::vector<std::uint8_t> bytes;
    if (!c.open) return;
    if (!FrameWriter::encode(msg, bytes)) {
        rt::log("devserver", "cannot encode " + msg.ClassName() + " (a text too long?); not sent", 5);
        return;
    }
    rt::log("devserver", "send " + msg.toString());
    c.out.push_back(std::move(bytes));
    // A frame stays queued while it is being written, so a size of 1 means nothing was under way.
    // A second frame makes the size 2 and is sent by the completion handler in write.
    if (c.out.size() == 1) write(c);
}

void DevServer::write(Conn& c) {
    std::shared_ptr<Conn> keep;
    // Looks up the shared owner of `c` so that the callback can keep the connection, and the
    // buffer being written, alive until the write completes.
    for (auto& p : conns_)
        if (p.get() == &c) keep = p;
    if (!keep) return;
    std::weak_ptr<bool> alive = alive_;
    // One write at a time, so frames never interleave.
    asio::async_write(c.socket, asio::buffer(c.out.front()), [this, alive, keep](const asio::error_code& ec, std::size_t) {
        if (alive.expired()) return;
        // The frame written stays queued until here: a close meanwhile must not free it.
        keep->out.pop_front();
        if (ec || !keep->open) {
            keep->out.clear();
            close(*keep, "write failed");
            return;
        }
        if (!keep->out.empty()) write(*keep);
    });
}

void DevServer::handle(const std::shared_ptr<Conn>& c, const GNetPacket& msg) {
    // Family and packet ids form one key, so family 34 with packet 3 gives 8707. Registration has
    // to use the same formula.
    const auto it = handlers_.find(msg.FamilyID() * 256 + msg.PacketID());
    if (it == handlers_.end()) {
        // insert reports true only for a name not seen before, so each unanswered message type is
        // logged once.
        if (unanswered_.insert(msg.ClassName()).second)
            rt::log("devserver", "no area answers " + msg.ClassName() + " (" + msg.Token() + ")", 5);
        return;
    }
    Exchange ex;
    ex.conn = c;
    ex.account = c->account;
    ex.reply = [this, conn = c.get()](const GNetPacket& out) { send(*conn, out); };
    // Null on the account port, and on the gateway until the account has a player, so handlers
    // have to test it.
    ex.player = c->gateway ? players_.find(c->account) : nullptr;
    ex.save = [this, account = c->account] { players_.save(account); };
    it->second(ex, msg);
}

std::int32_t DevServer::now() const {
    if (options_.now) return static_cast<std::int32_t>(options_.now());
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// Older connections of the account are closed before the player is looked up, so the leave time
// that close records is already in place when sendSync settles the time away.
void DevServer::bindAccount(Exchange& ex, const Uint64& account) {
    for (auto& other : conns_)
        if (other != ex.conn && other->gateway && other->open && other->account == account)
            close(*other, "the account logged in again");
    ex.conn->account = account;
    ex.account = account;
    // With recorded players, the record is put in only at the account's first login; later logins
    // find the stored player with its changes.
    if (!createsPlayers() && !players_.find(account)) players_.put(account, recordedPlayer(account));
    ex.player = players_.find(account);
    if (!ex.conn->heartbeat.connected() && options_.heartbeatMs > 0) {
        std::weak_ptr<Conn> weak = ex.conn;
        ex.conn->heartbeat = net_.loop().setInterval(options_.heartbeatMs, [this, weak] {
            if (auto c = weak.lock()) send(*c, *GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat::SNew());
        });
    }
}

LoginSync DevServer::recordedPlayer(const Uint64& account) const {
    std::optional<LoginSync> sync;
    if (!options_.playerFile.empty()) {
        std::ifstream in(options_.playerFile, std::ios::binary);
        // Exceptions are switched off, so a missing or broken file gives a discarded value instead
        // of throwing, and the sample player below takes over.
        const auto j = nlohmann::json::parse(in, nullptr, false);
        std::string why;
        sync = LoginSync::fromJson(j, &why);
        if (!sync) rt::log("devserver", "player file " + options_.playerFile + " not used: " + (why.empty() ? "no JSON" : why), 5);
    }
    if (!sync) sync = LoginSync::sample(account, "开发者");
    // No time of leaving: the player was never away (the client counts the offline time
    // from it to the player's own clock).
    if (sync->avatar.dwLeaveTime <= 0) sync->avatar.dwLeaveTime = sync->nowTime;
    return *sync;
}

// What the idle battle won while the player was away (one day at most) becomes the
// offline-reward record and is added to the player.
void DevServer::settleOffline(LoginSync& p) {
    // Cleared first, so that each early return below leaves no record from an earlier login.
    p.offlineFights = 0;
    p.offlineDrops.clear();
    const std::int64_t away = std::min<std::int64_t>(std::int64_t(now()) - p.avatar.dwLeaveTime, 24 * 3600);
    if (p.avatar.dwLeaveTime <= 0 || away <= 0 || p.avatar.dwFirstHeroID == 0) return;
    // An hour away at 30 seconds a fight makes 120 fights. Less than one fight's time makes 0, for
    // which mapDrops returns an empty list.
    const std::int32_t fights = std::int32_t(away / fightSeconds(tables_, p.avatar.dwOfflineSectionID));
    p.offlineDrops = mapDrops(tables_, p.avatar.dwMapID, fights);
    if (p.offlineDrops.empty()) return;
    p.offlineFights = fights;
    for (const auto& d : p.offlineDrops) {
        if (d.dwItemID == kCoins) addCapped(p.avatar.dwMoney, d.dwItemCnt);
        if (d.dwItemID == kExperience) addCapped(p.avatar.dwExp, d.dwItemCnt);
    }
    raiseLevel(tables_, p.avatar);
}

void DevServer::sendSync(Exchange& ex) {
    LoginSync* p = ex.player;
    if (!p) {
        rt::log("devserver", "enter-game before the character was created; nothing sent", 5);
        return;
    }
    // Comes before the messages are built, so that the client receives the counts of the new day.
    startDay(*p, now());
    p->account = ex.account;
    if (!createsPlayers()) {
        // The recorded player is sent as recorded, its own clock and offline record
        // included, with what it changed since.
        for (const auto& m : p->messages()) ex.reply(*m);
        ex.conn->inGame = true;
        for (const auto& f : afterSync_) f(ex);
        return;
    }
    settleOffline(*p);
    p->nowTime = now();
    for (const auto& m : p->messages()) ex.reply(*m);
    // Settled: a later login counts from here, even when the server stops before the close.
    p->avatar.dwLeaveTime = now();
    // The record has been sent by now; clearing it before the save keeps it out of the stored
    // player.
    p->offlineFights = 0;
    p->offlineDrops.clear();
    players_.save(ex.account);
    // Set only after the sync is queued, so a broadcast cannot reach the client ahead of its
    // player's state; the afterSync_ callbacks already count this connection as in the game.
    ex.conn->inGame = true;
    for (const auto& f : afterSync_) f(ex);
}

void DevServer::broadcast(const GNetPacket& msg) {
    // A copy: a failed write may close a connection and change the list.
    const auto conns = conns_;
    for (const auto& c : conns)
        if (c->gateway && c->open && c->inGame) send(*c, msg);
}

}  // namespace devserver
