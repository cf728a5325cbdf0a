#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/network/impl/ClientNetworkConfig.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/impl/GNetSession.h"
#include "game/network/impl/MessageListeners.h"
#include "runtime/signal/Signal.h"

namespace game {

// Where a request goes.
enum class Session { Account, Gateway };

// The one network service: the account and gateway sessions, the listener table they
// share, a one-message pending slot per session and the connection signals.
class GNetService {
public:
    struct Address {
        std::string host;
        int port = 0;
    };

    GNetService(rt::NetContext& net, const GNetPacketCreator& creator = GNetPacketCreator::Instance());
    GNetService(const GNetService&) = delete;
    GNetService& operator=(const GNetService&) = delete;

    // Where ConnectAccount goes when no host is given (the configured account server).
    void setDefaultAccountAddress(std::function<Address()> fn) { defaultAccount_ = std::move(fn); }

    // Creates the sessions "Account" and "GateWay". Once.
    void init();
    void ConnectAccount(const std::string& host, int port);
    void ConnectServer(const std::string& host, int port);
    // What became of a send: out at once, kept as the pending message until the session
    // connects, or refused (it cannot be written: a text too wide for its field).
    enum class SendResult { Sent, Pending, Refused };

    // Send now when connected; otherwise keep the message as the session's pending one and
    // reconnect unless a connection is believed up or already under way. A message that
    // cannot be written is refused at once and never kept, so it cannot hold the slot.
    SendResult SendAccount(GNetPacketPtr msg);
    SendResult SendServer(GNetPacketPtr msg);

    // A wait on `on` (both sessions when none is named) timed out: the session is closed as
    // lost whatever arrived meanwhile (a server gone quiet, or stalled mid-frame, whose
    // half frame would swallow the next reply), so the next try connects afresh. Its
    // error signal follows.
    void CloseTimedOut(std::optional<Session> on, std::int64_t waitedMs);

    void AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once = false);
    void RemoveMessageListenerFunc(const std::string& key, const MessageListener& listener);
    MessageListeners& listeners() { return listeners_; }

    GNetSession& accountSession() { return *account_.session; }
    GNetSession& serverSession() { return *server_.session; }
    bool accountBelievedConnected() const { return account_.believed; }
    bool serverBelievedConnected() const { return server_.believed; }
    const GNetPacketPtr& accountPending() const { return account_.pending; }
    const GNetPacketPtr& serverPending() const { return server_.pending; }

    rt::Signal<> accountConnectedSignal;
    rt::Signal<> accountDisconnectedSignal;
    rt::Signal<> accountErrorSiganl;
    rt::Signal<> serverConnectedSignal;
    rt::Signal<> serverDisconnectedSignal;
    rt::Signal<> serverErrorSiganl;

private:
    struct Side {
        std::unique_ptr<GNetSession> session;
        GNetPacketPtr pending;
        bool believed = false;
        Address last;
    };
    SendResult send(Side& side, GNetPacketPtr msg, bool account);
    void flushPending(Side& side);

    rt::NetContext& net_;
    const GNetPacketCreator& creator_;
    ClientNetworkConfig settings_;
    MessageListeners listeners_;
    std::function<Address()> defaultAccount_;
    Side account_;
    Side server_;
};

}  // namespace game
