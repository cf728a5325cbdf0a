#pragma once
// A plain client of the development server's gateway for its own tests: frames out, frames
// in, decoded by the message declarations. It blocks on reads, or, given a pump (a turn of
// the loop an in-process server runs on), reads without blocking and pumps between tries.
// Reads give up after a real-time deadline, so a server that does not answer fails the test
// instead of hanging it.
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/packets/NetworkFamilies.h"

namespace devtest {

class DevGameClient {
public:
    explicit DevGameClient(std::uint16_t port, std::function<void()> pump = {}) : socket_(io_), pump_(std::move(pump)) {
        game::NetworkFamilies::RegisterAll(creator_);
        asio::error_code ec;
        socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
        connected_ = !ec;
        timeval tv{5, 0};
        if (connected_ && !pump_) ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        if (connected_ && pump_) socket_.non_blocking(true, ec);
    }
    bool connected() const { return connected_; }

    bool send(const game::GNetPacket& msg) {
        std::vector<std::uint8_t> bytes;
        if (!game::FrameWriter::encode(msg, bytes)) return false;
        asio::error_code ec;
        asio::write(socket_, asio::buffer(bytes), ec);
        return !ec;
    }
    // The next message of type T, skipping others (counted in `skipped`); null on a
    // closed connection or after the deadline.
    template <class T>
    std::shared_ptr<const T> next() {
        for (;;) {
            auto m = nextAny();
            if (!m) return nullptr;
            if (auto t = std::dynamic_pointer_cast<const T>(m)) return t;
            last_ = m;
            ++skipped;
        }
    }
    game::GNetPacketPtr nextAny() {
        game::DataPacket frame;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (reader_.next(frame) != game::FrameReader::Result::Frame) {
            std::uint8_t buf[4096];
            asio::error_code ec;
            const std::size_t n = socket_.read_some(asio::buffer(buf), ec);
            if (pump_ && ec == asio::error::would_block) {
                if (std::chrono::steady_clock::now() > deadline) return nullptr;
                pump_();
                continue;
            }
            if (ec || n == 0) {
                closed = true;
                return nullptr;
            }
            reader_.append(buf, n);
        }
        auto got = creator_.GetNetPacket(frame);
        return got.status == game::GNetPacketCreator::Status::Ok ? got.packet : nullptr;
    }
    // The message skipped last by next<T>().
    game::GNetPacketPtr last_;
    int skipped = 0;
    bool closed = false;  // the server closed the connection
    // Without waiting: true once the server has closed the connection (bytes that came
    // meanwhile are kept for the next read).
    bool closedNow() {
        std::uint8_t buf[4096];
        asio::error_code ec;
        const std::size_t n = socket_.read_some(asio::buffer(buf), ec);
        if (ec == asio::error::would_block) return false;
        if (ec || n == 0) return closed = true;
        reader_.append(buf, n);
        return false;
    }
    // Raw bytes, for frames the declarations cannot make.
    bool sendBytes(const std::vector<std::uint8_t>& bytes) {
        asio::error_code ec;
        asio::write(socket_, asio::buffer(bytes), ec);
        return !ec;
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    game::GNetPacketCreator creator_;
    std::function<void()> pump_;
    game::FrameReader reader_;
    bool connected_ = false;
};

}  // namespace devtest
