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
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/utils/StringUtils.h"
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
    bool inGame = false;  // its player's sync was sent: a close is the player leaving
    std::deque<std::vector<std::uint8_t>> out;  // frames waiting; the front one is being written
};

DevServer::DevServer(rt::NetContext& net, Options options)
    : net_(net), options_(std::move(options)), players_(options_.dataFolder), account_(net.io()), gateway_(net.io()) {
    NetworkFamilies::RegisterAll(creator_);
    if (!options_.tablesFolder.empty()) loadTables(tables_, options_.tablesFolder);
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
            if (c->inGame)
                if (LoginSync* p = players_.find(c->account)) {
                    p->avatar.dwLeaveTime = now();
                    players_.save(c->account);
                }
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
        const LoginSync* player = players_.persistent() ? players_.find(c.account) : nullptr;
        const bool create = players_.persistent() && !player;
        send(c, *GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SNew(
                    gw->AccountID, std::int32_t(create ? 1 : 0),
                    player ? player->avatar.szPlayerName : std::string(create ? "" : "开发者")));
        if (!c.heartbeat.connected() && options_.heartbeatMs > 0)
            c.heartbeat = net_.loop().setInterval(options_.heartbeatMs, [this, &c] {
                if (c.open) send(c, *GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat::SNew());
            });
    } else if (dynamic_cast<const EnterGame*>(&msg)) {
        sendSync(c);
    } else if (dynamic_cast<const BeatOut*>(&msg)) {
        ++heartbeatAnswers_;
    } else if (handleNewPlayer(c, msg)) {
    } else {
        Exchange ex;
        ex.account = c.account;
        ex.reply = [this, &c](const GNetPacket& out) { send(c, out); };
        if (players_.persistent()) {
            ex.player = players_.find(c.account);
            ex.save = [this, account = c.account] { players_.save(account); };
        } else {
            ex.save = [] {};
        }
        for (auto& h : handlers_)
            if (h(ex, msg)) return;
        rt::log("devserver", "no handler for " + msg.ClassName(), 5);
    }
}

std::int32_t DevServer::now() const {
    if (options_.now) return static_cast<std::int32_t>(options_.now());
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

bool DevServer::handleNewPlayer(Conn& c, const GNetPacket& msg) {
    using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
    using FirstHero = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
    if (!players_.persistent()) return false;
    if (auto* m = dynamic_cast<const Create*>(&msg)) {
        // The client checks the name too; the server keeps its own rules.
        std::int32_t res = 0;
        if (players_.find(c.account))
            res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        else if (StringUtils::IsNullOrEmpty(m->szPlayerName) || StringUtils::GetUnicodeLen(m->szPlayerName) > 14)
            res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        else if (players_.nameTaken(m->szPlayerName, c.account))
            res = ErrorCode::RESULTCODE_LOGIN_CREATE_NAME_EXIST;
        if (res == 0) {
            players_.put(c.account, newPlayer(tables_, m->szPlayerName, m->dwHeadPic, now()));
            if (!players_.save(c.account)) res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        }
        send(c, *GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer::SNew(c.account, res));
        if (res == 0)
            send(c, *GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo::SNew(c.account, std::int32_t(0),
                                                                                m->szPlayerName));
        return true;
    }
    if (auto* m = dynamic_cast<const FirstHero*>(&msg)) {
        LoginSync* p = players_.find(c.account);
        const bool known = std::find(std::begin(kFirstHeroes), std::end(kFirstHeroes), m->dwFirstHeroID) !=
                           std::end(kFirstHeroes);
        if (!p || !known || p->avatar.dwFirstHeroID != 0) {
            send(c, *GatewayClienAndGameData_Game2ClientUpdateFirstHeroID::SNew(
                        c.account, std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)));
            return true;
        }
        p->avatar.dwFirstHeroID = m->dwFirstHeroID;
        SHeroInfoToClient hero;
        hero.dwHeroID = m->dwFirstHeroID;
        hero.dwPos = 0;
        hero.dwLevel = 1;
        hero.dwNum = 1;
        p->heroes.push_back(hero);
        players_.save(c.account);
        // The pushes first, so the client holds the hero when the reply opens the next screen.
        send(c, *GatewayClientAndGameHero_GameNotifyClientCreateHero::SNew(c.account, hero));
        send(c, *GatewayClienAndGameData_Game2ClienUpdateAvatarInfo::SNew(
                    c.account, std::int32_t(SAvatarInfoToClient::ID_dwFirstHeroID), m->dwFirstHeroID));
        send(c, *GatewayClienAndGameData_Game2ClientUpdateFirstHeroID::SNew(c.account, std::int32_t(0)));
        return true;
    }
    return false;
}

// What the idle battle won while the player was away (one day at most) becomes the
// offline-reward record and is added to the player.
void DevServer::settleOffline(LoginSync& p) {
    p.offlineFights = 0;
    p.offlineDrops.clear();
    const std::int64_t away = std::min<std::int64_t>(std::int64_t(now()) - p.avatar.dwLeaveTime, 24 * 3600);
    if (p.avatar.dwLeaveTime <= 0 || away <= 0 || p.avatar.dwFirstHeroID == 0) return;
    const std::int32_t fights = std::int32_t(away / fightSeconds(tables_, p.avatar.dwOfflineSectionID));
    p.offlineDrops = mapDrops(tables_, p.avatar.dwMapID, fights);
    if (p.offlineDrops.empty()) return;
    p.offlineFights = fights;
    for (const auto& d : p.offlineDrops) {
        if (d.dwItemID == 90001) p.avatar.dwMoney += d.dwItemCnt;
        if (d.dwItemID == 90005) p.avatar.dwExp += d.dwItemCnt;
    }
}

void DevServer::sendSync(Conn& c) {
    if (players_.persistent()) {
        LoginSync* p = players_.find(c.account);
        if (!p) {
            rt::log("devserver", "enter-game before the character was created; nothing sent", 5);
            return;
        }
        settleOffline(*p);
        p->nowTime = now();
        p->account = c.account;
        for (const auto& m : p->messages()) send(c, *m);
        // Settled: a later login counts from here, even when the server stops before the close.
        p->avatar.dwLeaveTime = now();
        p->offlineFights = 0;
        p->offlineDrops.clear();
        players_.save(c.account);
        c.inGame = true;
        return;
    }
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
