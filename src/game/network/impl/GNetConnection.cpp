/*
 * Ties a TCP socket's events to a session's callbacks and turns incoming bytes into frames.
 * Received data goes through onData into the reader, and drain passes whole frames to the frame
 * callback until the reader needs more, the header is bad, the connection ends or the turn's
 * budget is spent. In that last case reading is held and a zero-delay timer calls drain again.
 * Each callback may be empty, but ConfigCallBack accepts only one call.
 */
#include "game/network/impl/GNetConnection.h"

#include <stdexcept>

#include "game/network/impl/FrameWriter.h"
#include "runtime/log/Log.h"

namespace game {

GNetConnection::GNetConnection(rt::NetContext& net, std::string endianMode)
    : EndianMode(std::move(endianMode)), tcp_(net), loop_(net.loop()) {
    events_ += tcp_.connected.add([this] {
        reader_.reset();  // a new connection always starts with a header
        // A drain still scheduled for the previous connection must not carry over to this one.
        later_.disconnect();
        if (onConnect_) onConnect_(*this);
    });
    events_ += tcp_.closed.add([this] {
        rt::log("network", Name + " sock Close!!", 10);
        if (onClose_) onClose_(*this);
    });
    events_ += tcp_.ioError.add([this](const std::string& what) {
        rt::log("network", Name + " sock ioErrorHandler!!", 10);
        rt::log("network", Name + " " + what, 3);
        if (onError_) onError_(*this);
    });
    events_ += tcp_.data.add([this](const std::uint8_t* d, std::size_t n) { onData(d, n); });
}

void GNetConnection::ConfigCallBack(Callback connect, Callback close, Callback error, FrameCallback frame) {
    if (configured_) throw std::logic_error("");
    configured_ = true;
    onConnect_ = std::move(connect);
    onClose_ = std::move(close);
    onError_ = std::move(error);
    onFrame_ = std::move(frame);
}

void GNetConnection::Connect(const std::string& host, std::uint16_t port) {
    rt::log("network", Name + " socket connecting to : " + host + ":" + std::to_string(port));
    tcp_.connect(host, port);
}

void GNetConnection::Disconnect() {
    rt::log("network", Name + " socket Disconnect");
    if (tcp_.isConnected() || tcp_.isConnecting()) tcp_.close();
}

void GNetConnection::Close() {
    tcp_.close();
    reader_.reset();
    later_.disconnect();
}

void GNetConnection::CloseAsLost(const std::string& why) {
    rt::log("network", Name + " " + why, 10);
    tcp_.close();
    rt::log("network", Name + " sock ioErrorHandler!!", 10);
    // Closing from this side raises no close event, so the error callback is called here directly
    // to tell the session.
    if (onError_) onError_(*this);
}

void GNetConnection::SendData(int family, int packet, const std::vector<std::uint8_t>& body, bool) {
    std::vector<std::uint8_t> frame;
    if (!FrameWriter::write(frame, family, packet, body.data(), body.size())) {
        rt::log("network", Name + " body too large for one frame: " + std::to_string(body.size()), 10);
        return;
    }
    tcp_.write(std::move(frame));
}

void GNetConnection::onData(const std::uint8_t* data, std::size_t n) {
    reader_.append(data, n);
    drain();
}

void GNetConnection::drain() {
    // New data may get here before the timer does; cancelling it keeps at most one continuation
    // scheduled.
    later_.disconnect();
    DataPacket frame;
    int frames = 0;
    std::size_t bytes = 0;
    // A callback may close this connection; frames still buffered then go with it.
    while (tcp_.isConnected()) {
        // Tested before each frame, so the last one may overshoot the byte budget: at 262143
        // bytes, one below the limit, another whole frame is still handed on.
        if (frames >= kFramesPerTurn || bytes >= kBytesPerTurn) {
            tcp_.holdReading(true);
            later_ = loop_.setTimeout(0, [this] { drain(); });
            return;
        }
        const auto r = reader_.next(frame);
        if (r == FrameReader::Result::NeedMore) {
            // The backlog is used up and only new bytes can complete a partial frame, so a hold
            // from an earlier turn must end here.
            tcp_.holdReading(false);
            return;
        }
        if (r == FrameReader::Result::BadHeader) {
            CloseAsLost("broken frame header, DataSize " + std::to_string(reader_.badDataSize()));
            return;
        }
        ++frames;
        bytes += DataPacket::HeaderLen + frame.Data.size();
        // A failing frame handler is logged on "Wrong"; the frames after it are still read.
        rt::guarded([&] {
            if (onFrame_) onFrame_(*this, frame);
        });
    }
}

}  // namespace game
