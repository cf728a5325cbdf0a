#include "DevServer.h"

#include <asio/write.hpp>
#include <array>
#include <deque>
#include <fstream>

#include "devserver/LoginSync.h"
#include "devserver/ServerInfos.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/packets/NetworkFamilies.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace devserver {

using asio::ip::tcp;
using namespace game;

namespace {

// The same name always gets the same ids; the gateway knows the account by another one.
std::int32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return static_cast<std::int32_t>(h & 0x7FFFFFFF);
}

}  // namespace

struct DevServer::Conn {
    explicit Conn(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    bool gateway = false;
    bool open = true;
    std::array<std::uint8_t, 16 * 1024> buf{};
    FrameReader reader;
    rt::Connection heartbeat;
    Uint64 account;  // gateway id of the account logged in here
    std::deque<std::vector<std::uint8_t>> out;  // frames waiting; the front one is being written
};

DevServer::DevServer(rt::NetContext& net, Options options)
    : net_(net), options_(std::move(options)), account_(net.io()), gateway_(net.io()) {
    NetworkFamilies::RegisterAll(creator_);
    servers_ = {makeServerInfo(1, 1, "开发服一", 1, 1700000000), makeServerInfo(1, 2, "开发服二", 0, 1710000000)};
    installAreas(*this);
    auto open = [&](tcp::acceptor& a, std::uint16_t port) {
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
    rt::log("devserver", "account server on " + options_.host + ":" + std::to_string(accountPort_) + ", gateway on " +
                             options_.host + ":" + std::to_string(gatewayPort_));
}

bool DevServer::pointConfig(rt::KeyValueStore& store, const std::string& host, std::uint16_t port) {
    // A null counts as absent, as the client's settings read it.
    const auto ip = store.getString("ip");
    const auto storedPort = store.getInt("port");
    if ((ip && *ip != host) || (storedPort && *storedPort != port)) return false;
    return store.set("ip", host) && store.set("port", std::int64_t(port));
}

DevServer::~DevServer() {
    *alive_ = false;
    asio::error_code ec;
    account_.close(ec);
    gateway_.close(ec);
    for (auto& c : conns_) c->socket.close(ec);
}

void DevServer::accept(tcp::acceptor& acceptor, bool gateway) {
    auto c = std::make_shared<Conn>(net_.io());
    c->gateway = gateway;
    std::weak_ptr<bool> alive = alive_;
    acceptor.async_accept(c->socket, [this, alive, c, &acceptor, gateway](const asio::error_code& ec) {
        if (alive.expired() || ec) return;
        asio::error_code ignored;
        c->socket.set_option(tcp::no_delay(true), ignored);
        std::erase_if(conns_, [](const auto& p) { return !p->open; });
        conns_.push_back(c);
        rt::log("devserver", std::string(gateway ? "gateway" : "account") + " connection");
        read(c);
        accept(acceptor, gateway);
    });
}

void DevServer::read(const std::shared_ptr<Conn>& c) {
    std::weak_ptr<bool> alive = alive_;
    c->socket.async_read_some(asio::buffer(c->buf), [this, alive, c](const asio::error_code& ec, std::size_t n) {
        if (alive.expired()) return;
        if (ec) {
            c->open = false;
            c->heartbeat.disconnect();
            rt::log("devserver", std::string(c->gateway ? "gateway" : "account") + " connection closed");
            return;
        }
        c->reader.append(c->buf.data(), n);
        DataPacket frame;
        for (;;) {
            const auto r = c->reader.next(frame);
            if (r == FrameReader::Result::NeedMore) break;
            if (r == FrameReader::Result::BadHeader) {
                rt::log("devserver", "broken frame header; closing", 10);
                c->open = false;
                asio::error_code ignored;
                c->socket.close(ignored);
                return;
            }
            auto got = creator_.GetNetPacket(frame);
            if (got.status != GNetPacketCreator::Status::Ok) {
                rt::log("devserver", "unknown or malformed " + std::to_string(frame.PrimaryCode) + "_" +
                                         std::to_string(frame.SecondaryCode), 5);
                continue;
            }
            // The message's own log text masks the password.
            rt::log("devserver", "recv " + got.packet->toString());
            handle(*c, *got.packet);
            if (!c->open) return;
        }
        read(c);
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
    if (c.out.size() == 1) write(c);
}

void DevServer::write(Conn& c) {
    std::shared_ptr<Conn> keep;
    for (auto& p : conns_)
        if (p.get() == &c) keep = p;
    if (!keep) return;
    std::weak_ptr<bool> alive = alive_;
    // One write at a time, so frames never interleave.
    asio::async_write(c.socket, asio::buffer(c.out.front()), [this, alive, keep](const asio::error_code& ec, std::size_t) {
        if (alive.expired()) return;
        keep->out.pop_front();
        if (ec) {
            keep->open = false;
            keep->out.clear();
            return;
        }
        if (!keep->out.empty()) write(*keep);
    });
}

void DevServer::handle(Conn& c, const GNetPacket& msg) {
    using Login = AccountClientAndAccountLogin_Client2AccountLogin;
    using SdkLogin = AccountClientAndAccountLogin_Client2AccountSDKLogin;
    using ServerList = AccountClientAndAccountLogin_Client2AccountServerList;
    using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
    using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
    using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
    using BeatOut = GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat;

    if (auto* m = dynamic_cast<const Login*>(&msg)) {
        send(c, *AccountClientAndAccountLogin_Account2ClientLogin::SNew(std::int32_t(0), Uint64(1, nameHash(m->Name))));
    } else if (auto* s = dynamic_cast<const SdkLogin*>(&msg)) {
        send(c, *AccountClientAndAccountLogin_Account2ClientLogin::SNew(std::int32_t(0), Uint64(1, nameHash(s->szUserId))));
    } else if (dynamic_cast<const ServerList*>(&msg)) {
        send(c, *AccountClientAndAccountLogin_Account2ClientServerListInfo::SNew(servers_));
        send(c, *AccountClientAndAccountLogin_Account2ClientServerList::SNew(std::int32_t(0)));
    } else if (auto* sel = dynamic_cast<const Select*>(&msg)) {
        bool known = false;
        for (const auto& s : servers_) known = known || (s.groupID == sel->GroupID && s.serverID == sel->ServerID);
        // 9: the server does not exist.
        send(c, *AccountClientAndAccountLogin_Account2ClientSelectServer::SNew(
                    std::int32_t(known ? 0 : 9), Uint64(2, sel->AccountID.low), options_.host, std::int32_t(gatewayPort_)));
    } else if (auto* gw = dynamic_cast<const GwLogin*>(&msg)) {
        c.account = gw->AccountID;
        send(c, *GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SNew(gw->AccountID, std::int32_t(0),
                                                                            std::string("开发者")));
        if (!c.heartbeat.connected() && options_.heartbeatMs > 0)
            c.heartbeat = net_.loop().setInterval(options_.heartbeatMs, [this, &c] {
                if (c.open) send(c, *GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat::SNew());
            });
    } else if (dynamic_cast<const EnterGame*>(&msg)) {
        sendSync(c);
    } else if (dynamic_cast<const BeatOut*>(&msg)) {
        ++heartbeatAnswers_;
    } else {
        Exchange ex{c.account, [this, &c](const GNetPacket& out) { send(c, out); }};
        for (auto& h : handlers_)
            if (h(ex, msg)) return;
        rt::log("devserver", "no handler for " + msg.ClassName(), 5);
    }
}

void DevServer::sendSync(Conn& c) {
    std::optional<LoginSync> sync;
    if (!options_.playerFile.empty()) {
        std::ifstream in(options_.playerFile, std::ios::binary);
        const auto j = nlohmann::json::parse(in, nullptr, false);
        std::string why;
        sync = LoginSync::fromJson(j, &why);
        if (!sync) rt::log("devserver", "player file " + options_.playerFile + " not used: " + (why.empty() ? "no JSON" : why), 5);
    }
    if (!sync) sync = LoginSync::sample(c.account, "开发者");
    sync->account = c.account;
    for (const auto& m : sync->messages()) send(c, *m);
}

}  // namespace devserver
