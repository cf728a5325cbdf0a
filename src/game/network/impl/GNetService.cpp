/*
 * Runs an account and a gateway session side by side over one listener table and one settings
 * object. A send goes straight out when its session is connected; otherwise the message waits in
 * that side's single slot and, if need be, a connection to the last address is started. The
 * connect callback empties the slot, marks the side as up and then dispatches the signal. init
 * must come before a connect or a send, because it creates the sessions they use.
 */
#include "game/network/impl/GNetService.h"

#include <stdexcept>

#include "runtime/log/Log.h"

namespace game {

GNetService::GNetService(rt::NetContext& net, const GNetPacketCreator& creator) : net_(net), creator_(creator) {}

void GNetService::init() {
    if (account_.session) throw std::logic_error("GNetService::init runs once");
    account_.session = std::make_unique<GNetSession>(net_, &settings_, listeners_, creator_, "Account");
    server_.session = std::make_unique<GNetSession>(net_, &settings_, listeners_, creator_, "GateWay");

    account_.session->ConfigCallBack(
        [this](GNetSession&) {
            rt::log("network", "Account server connected");
            // The waiting message is handed over before the signal, ahead of whatever the signal's
            // listeners send.
            flushPending(account_);
            account_.believed = true;
            accountConnectedSignal.dispatch();
        },
        [this](GNetSession&) {
            rt::log("network", "Account server disconnected");
            account_.believed = false;
            accountDisconnectedSignal.dispatch();
        },
        [this](GNetSession&) {
            rt::log("network", "Account server error");
            account_.believed = false;
            accountErrorSiganl.dispatch();
        });
    server_.session->ConfigCallBack(
        [this](GNetSession&) {
            rt::log("network", "Server server connected");
            flushPending(server_);
            server_.believed = true;
            serverConnectedSignal.dispatch();
        },
        [this](GNetSession&) {
            rt::log("network", "Server server disconnected");
            serverDisconnectedSignal.dispatch();
            server_.believed = false;
        },
        [this](GNetSession&) {
            rt::log("network", "Server server error");
            serverErrorSiganl.dispatch();
            server_.believed = false;
        });
}

void GNetService::flushPending(Side& side) {
    if (!side.pending) return;
    // The slot is emptied before the send, so a message the session then refuses is dropped rather
    // than tried again.
    auto msg = std::move(side.pending);
    side.pending.reset();
    side.session->SendPacket(msg);
}

void GNetService::ConnectAccount(const std::string& host, int port) {
    Address a{host, port};
    // An empty host asks the default callback; with no callback set the host stays empty and
    // ChangeAddress throws.
    if (a.host.empty()) a = defaultAccount_ ? defaultAccount_() : Address{};
    // Kept for send, which reconnects to this address later.
    account_.last = a;
    rt::log("network", "Connecting to account server" + host + ":" + std::to_string(port));
    account_.session->ChangeAddress(a.host, a.port);
    account_.session->Connect();
}

void GNetService::ConnectServer(const std::string& host, int port) {
    server_.last = Address{host, port};
    rt::log("network", "Connecting to server server" + host + ":" + std::to_string(port));
    server_.session->ChangeAddress(host, port);
    server_.session->Connect();
}

void GNetService::CloseTimedOut(std::optional<Session> on, std::int64_t waitedMs) {
    for (Side* side : {&account_, &server_}) {
        // With no session named both sides are checked; one that is not connected, or not yet
        // created, is left alone.
        if (on && side != (*on == Session::Account ? &account_ : &server_)) continue;
        if (!side->session || !side->session->IsConnected()) continue;
        // Whole seconds: a wait of 10500 ms is reported as 10 s.
        side->session->Connection().CloseAsLost("no reply in " + std::to_string(waitedMs / 1000) +
                                                " s: closed, the next try connects afresh");
    }
}

GNetService::SendResult GNetService::send(Side& side, GNetPacketPtr msg, bool account) {
    if (!msg) return SendResult::Refused;
    if (side.session->IsConnected()) return side.session->SendPacket(msg) ? SendResult::Sent : SendResult::Refused;
    // A trial encoding, because the real one happens on connect, when the caller can no longer be
    // told of a refusal.
    if (!GNetSession::Writable(*msg)) return SendResult::Refused;
    // A connect under way counts as connected here, so two sends open one connection.
    if (!side.believed && !side.session->IsConnecting()) {
        // Copied because the connect calls assign side.last while their host argument would still
        // refer to it. An account side that never connected has an empty host here and so gets the
        // default address.
        const Address a = side.last;
        if (account)
            ConnectAccount(a.host, a.port);
        else
            ConnectServer(a.host, a.port);  // throws when no gateway address was ever given
    }
    // Stored after the connect call, so nothing is kept if that throws. There is one slot: a newer
    // message replaces the one still waiting.
    side.pending = std::move(msg);
    return SendResult::Pending;
}

GNetService::SendResult GNetService::SendAccount(GNetPacketPtr msg) { return send(account_, std::move(msg), true); }

GNetService::SendResult GNetService::SendServer(GNetPacketPtr msg) { return send(server_, std::move(msg), false); }

void GNetService::AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once) {
    listeners_.add(key, listener, once);
}

void GNetService::RemoveMessageListenerFunc(const std::string& key, const MessageListener& listener) {
    listeners_.remove(key, listener);
}

}  // namespace game
