/*
 * Ties one connection to the message layer in both directions. Outgoing messages are encoded into
 * a frame, counted and logged before the connection gets them; incoming frames become messages
 * through the registry, then are counted, logged and dispatched to the shared listener table.
 * Connection events update the connecting state and are passed on to the owner's hooks, which may
 * be unset. Set the hooks and an address before calling Connect.
 */
#include "game/network/impl/GNetSession.h"

#include <stdexcept>

#include "game/network/impl/FrameWriter.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
constexpr int kMaxTries = 1;
}

// Members are initialised in declaration order, settings_ first and connection_ last, so null
// settings throw before settings->EndianMode is read. The callbacks capture this, which is why the
// session must stay at one address.
GNetSession::GNetSession(rt::NetContext& net, const ClientNetworkConfig* settings, MessageListeners& listeners,
                         const GNetPacketCreator& creator, std::string name, std::string host, int port)
    : settings_(settings ? settings : throw std::invalid_argument("network settings missing")),
      listeners_(listeners),
      creator_(creator),
      name_(std::move(name)),
      host_(std::move(host)),
      port_(port),
      connection_(net, settings->EndianMode) {
    connection_.Name = name_;
    connection_.DoCompress = settings_->DoCompress;
    connection_.CompressFlag = settings_->CompressFlag;
    connection_.ConfigCallBack(
        [this](GNetConnection&) {
            connecting_ = false;
            tries_ = 0;
            if (onConnect_) onConnect_(*this);
            stat_.Reset();
        },
        [this](GNetConnection&) {
            if (onDisconnect_) onDisconnect_(*this);
        },
        [this](GNetConnection&) {
            // With kMaxTries at 1 the first error takes tries_ from 0 to 1 and ends the attempt.
            // An error on an established connection finds connecting_ false and skips the count.
            if (connecting_) {
                // One try only: the attempt is over.
                if (++tries_ >= kMaxTries) {
                    connecting_ = false;
                    tries_ = 0;
                }
            }
            // Runs last, so the hook finds IsConnecting() false and can start a new attempt.
            if (onError_) onError_(*this);
        },
        [this](GNetConnection&, const DataPacket& frame) { HandleFrame(frame); });
}

void GNetSession::ConfigCallBack(Hook connect, Hook disconnect, Hook error) {
    onConnect_ = std::move(connect);
    onDisconnect_ = std::move(disconnect);
    onError_ = std::move(error);
}

void GNetSession::Connect() {
    // Set before the call, so a callback that arrives during it finds the attempt marked.
    connecting_ = true;
    tries_ = 0;
    connection_.Connect(host_, static_cast<std::uint16_t>(port_));
}

void GNetSession::ChangeAddress(const std::string& host, int port) {
    // All checks come before Disconnect: a bad address throws and leaves the current connection
    // and address as they were.
    if (host.empty()) throw std::invalid_argument("host or port can not be null");
    if (port == 0) throw std::invalid_argument("port can not be zero");
    if (port < 0 || port > 65535) throw std::invalid_argument("port out of range");
    connection_.Disconnect();
    host_ = host;
    port_ = port;
    connecting_ = false;
    tries_ = 0;
}

namespace {
bool encodeOrLog(const GNetPacket& msg, std::vector<std::uint8_t>& frame) {
    // Stays null when the encoder names no field; the log line then shows "?".
    const char* failed = nullptr;
    if (FrameWriter::encode(msg, frame, &failed)) return true;
    rt::logAppending("network", 10, [&](std::string& o) {
        o += "pckS-\tfield ";
        o += failed ? failed : "?";
        o += " too long, not sent: ";
        msg.appendText(o);
    });
    return false;
}
}  // namespace

bool GNetSession::Writable(const GNetPacket& msg) {
    // The frame is thrown away. This costs a full encoding but touches no session state or
    // statistics.
    std::vector<std::uint8_t> frame;
    return encodeOrLog(msg, frame);
}

bool GNetSession::SendPacket(const GNetPacketPtr& msg) {
    // Tested before BuildFrame, so a message dropped for want of a connection is neither counted
    // nor logged as sent.
    if (!msg || !connection_.IsConnected()) return false;
    std::vector<std::uint8_t> frame;
    if (!BuildFrame(msg, frame)) return false;
    connection_.SendFrame(std::move(frame));
    return true;
}

bool GNetSession::BuildFrame(const GNetPacketPtr& msg, std::vector<std::uint8_t>& frame) {
    // The buffer may already hold earlier frames, so the size is taken from here. With 40 bytes
    // before and 100 after, the body counted is 60 less HeaderLen.
    const std::size_t start = frame.size();
    if (!msg || !encodeOrLog(*msg, frame)) return false;
    stat_.ReportUp(msg, static_cast<std::uint32_t>(frame.size() - start - DataPacket::HeaderLen));
    rt::logAppending("network", 3, [&](std::string& o) {
        o += "pckS-\t";
        msg->appendText(o);
    });
    return true;
}

void GNetSession::HandleFrame(const DataPacket& frame) {
    // A frame with an unknown pair or an unreadable body is logged and dropped, and the connection
    // stays open. Neither kind reaches the statistics or the listeners.
    auto r = creator_.GetNetPacket(frame);
    if (r.status == GNetPacketCreator::Status::NotFound) {
        rt::logWith("network", 10, [&] {
            return "pckR-\t没有找到协议" + std::to_string(frame.PrimaryCode) + "_" + std::to_string(frame.SecondaryCode);
        });
        return;
    }
    if (r.status == GNetPacketCreator::Status::Malformed) {
        rt::logWith("Wrong", 10, [&] {
            return "pckR-\t" + r.entry->className + " body does not match its fields, dropped (" +
                   std::to_string(frame.Data.size()) + " bytes)";
        });
        return;
    }
    GNetPacketPtr msg = std::move(r.packet);
    stat_.ReportDown(msg, static_cast<std::uint32_t>(frame.Data.size()));
    LogReceived(*msg);
    // False means the key never had a listener. A key whose listeners have all left still returns
    // true, so it gets no line here.
    if (!listeners_.dispatch(*msg))
        rt::logAppending("network", 10, [&](std::string& o) {
            o += "Wrong\t没发现回调";
            msg->appendText(o);
        });
}

void GNetSession::LogReceived(const GNetPacket& msg) {
    rt::logAppending("network", 4, [&](std::string& o) {
        o += "pckR-\t";
        msg.appendText(o);
    });
}

}  // namespace game
