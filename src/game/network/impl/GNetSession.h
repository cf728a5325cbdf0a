#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/network/api/SessionStat.h"
#include "game/network/impl/ClientNetworkConfig.h"
#include "game/network/impl/GNetConnection.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/impl/MessageListeners.h"

namespace game {

// One named server connection: writes messages into frames, turns received frames into
// messages through the registry, logs both directions and dispatches by message key.
class GNetSession {
public:
    using Hook = std::function<void(GNetSession&)>;

    // Throws when the settings are missing.
    GNetSession(rt::NetContext& net, const ClientNetworkConfig* settings, MessageListeners& listeners,
                const GNetPacketCreator& creator, std::string name, std::string host = {}, int port = 0);
    GNetSession(const GNetSession&) = delete;
    GNetSession& operator=(const GNetSession&) = delete;

    void ConfigCallBack(Hook connect, Hook disconnect, Hook error);
    void Connect();
    // Throws "host or port can not be null" / "port can not be zero"; otherwise closes the
    // connection silently and keeps the new address.
    void ChangeAddress(const std::string& host, int port);
    // Sends now, or drops the message when the socket is not connected. A message that
    // cannot be written (a text too wide for its field) is refused with a log line.
    // True when the message went out.
    bool SendPacket(const GNetPacketPtr& msg);
    // What a send does before the socket: appends the frame, keeps the size statistics and
    // logs the "pckS-" line. False (nothing appended) when the message cannot be written.
    bool BuildFrame(const GNetPacketPtr& msg, std::vector<std::uint8_t>& frame);
    // Whether the message can be written at all; a refusal is logged as SendPacket logs it.
    static bool Writable(const GNetPacket& msg);

    const std::string& Name() const { return name_; }
    GNetConnection& Connection() { return connection_; }
    bool IsConnected() const { return connection_.IsConnected(); }
    bool IsConnecting() const { return connecting_; }
    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    std::string ConnectionString() const { return host_ + ":" + std::to_string(port_); }
    const SessionStat& Stat() const { return stat_; }

    // Turns one received frame into a message and hands it to its listeners.
    void HandleFrame(const DataPacket& frame);
    // The "pckR-" line of a received message (network, priority 4), built only when read.
    static void LogReceived(const GNetPacket& msg);

private:
    const ClientNetworkConfig* settings_;
    MessageListeners& listeners_;
    const GNetPacketCreator& creator_;
    std::string name_;
    std::string host_;
    int port_;
    bool connecting_ = false;
    int tries_ = 0;
    Hook onConnect_, onDisconnect_, onError_;
    SessionStat stat_;
    GNetConnection connection_;
};

}  // namespace game
