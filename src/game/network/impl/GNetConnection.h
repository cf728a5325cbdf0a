#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/network/impl/DataPacket.h"
#include "game/network/impl/FrameReader.h"
#include "runtime/net/TcpConnection.h"

namespace game {

// One TCP client connection of a session: writes frames and cuts the incoming stream into
// frames. Reused for every address its session connects to. At most kFramesPerTurn frames
// (or kBytesPerTurn of them) are handed on per loop turn; reading waits while the rest
// is worked off on later turns, so a flood of frames never starves input or drawing.
class GNetConnection {
public:
    using Callback = std::function<void(GNetConnection&)>;
    using FrameCallback = std::function<void(GNetConnection&, const DataPacket&)>;

    explicit GNetConnection(rt::NetContext& net, std::string endianMode = "littleEndian");
    GNetConnection(const GNetConnection&) = delete;
    GNetConnection& operator=(const GNetConnection&) = delete;

    // Installs the four callbacks; a second call throws.
    void ConfigCallBack(Callback connect, Callback close, Callback error, FrameCallback frame);

    bool IsConnected() const { return tcp_.isConnected(); }
    bool IsConnecting() const { return tcp_.isConnecting(); }
    void Connect(const std::string& host, std::uint16_t port);
    // Closes from this side: no close event, the reader's state stays.
    void Disconnect();
    // Closes and clears the reader's state.
    void Close();
    // Closes and reports the connection lost (the error callback), as a read error would.
    void CloseAsLost(const std::string& why);
    // Writes one frame; the encrypt argument has no effect (the cipher is off).
    void SendData(int family, int packet, const std::vector<std::uint8_t>& body, bool encrypt = false);
    // Writes a frame already encoded (FrameWriter::encode).
    void SendFrame(std::vector<std::uint8_t> frame) { tcp_.write(std::move(frame)); }

    std::string Name;
    std::string EndianMode;
    bool DoCompress = false;
    std::string CompressFlag;

    static constexpr int kFramesPerTurn = 256;
    static constexpr std::size_t kBytesPerTurn = 256 * 1024;

private:
    void onData(const std::uint8_t* data, std::size_t n);
    void drain();

    rt::TcpConnection tcp_;
    rt::Loop& loop_;
    rt::Connection later_;  // the rest of a backlog, next turn
    FrameReader reader_;
    bool configured_ = false;
    Callback onConnect_, onClose_, onError_;
    FrameCallback onFrame_;
    rt::ConnectionBag events_;
};

}  // namespace game
