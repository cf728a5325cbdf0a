/*
 * Drives one asio socket through resolve, connect, read and write, and reports the results on the
 * owner's signals. Each asynchronous step captures the shared State and the generation it began
 * in; its completion does nothing unless current() still accepts that generation. reset() is the
 * single way back to Idle, used by close(), a new connect(), errors, end of stream and the
 * destructor. Once open, a read completion starts the next read and a write completion starts the
 * next queued write.
 */
#include "runtime/net/TcpConnection.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <deque>

namespace rt {

// Shared with every pending completion, so a completion that runs after close() or after
// the owner is gone finds its buffers alive and sees by the generation that it is stale.
struct TcpConnection::State : std::enable_shared_from_this<State> {
    enum class Phase { Idle, Connecting, Open };

    State(NetContext& net) : socket(net.io()), resolver(net.io()) {}

    TcpConnection* owner = nullptr;
    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    Phase phase = Phase::Idle;
    std::uint64_t gen = 0;
    Connection timeout;
    std::array<std::uint8_t, 64 * 1024> readBuf{};
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> writeQueue;
    bool writing = false;
    bool reading = false;
    bool held = false;

    bool current(std::uint64_t g) const { return owner != nullptr && g == gen; }

    // Ends the current connection or attempt; later completions of it are ignored.
    void reset() {
        // Cancelling cannot recall a completion that is already queued, so the new generation is
        // what makes it stale.
        ++gen;
        phase = Phase::Idle;
        timeout.disconnect();
        asio::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
        writeQueue.clear();
        writing = false;
        reading = false;
        held = false;
    }

    void fail(const std::string& what) {
        // Resetting before the dispatch leaves the object Idle, so an ioError listener may call
        // connect() at once without its new attempt being torn down.
        reset();
        if (owner) owner->ioError.dispatch(what);
    }

    void startConnect(const asio::ip::tcp::resolver::results_type& endpoints) {
        auto self = shared_from_this();
        const auto g = gen;
        asio::async_connect(socket, endpoints, [self, g](const asio::error_code& ec, const asio::ip::tcp::endpoint&) {
            if (!self->current(g)) return;
            if (ec) {
                self->fail(ec.message());
                return;
            }
            self->timeout.disconnect();
            self->phase = Phase::Open;
            asio::error_code ignored;
            self->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            self->owner->connected.dispatch();
            // A `connected` listener may have closed, reconnected or destroyed the owner, so the
            // generation is checked again before reading.
            if (self->current(g)) self->startRead();
        });
    }

    void startRead() {
        // One read at a time, as they all fill readBuf. Holding does not cancel a read already
        // started, so one more `data` event of up to 65536 bytes can follow holdReading(true).
        if (reading || held) return;
        reading = true;
        auto self = shared_from_this();
        const auto g = gen;
        socket.async_read_some(asio::buffer(readBuf), [self, g](const asio::error_code& ec, std::size_t n) {
            if (!self->current(g)) return;
            self->reading = false;
            if (ec == asio::error::eof) {
                self->reset();
                if (self->owner) self->owner->closed.dispatch();
                return;
            }
            if (ec) {
                self->fail(ec.message());
                return;
            }
            // The bytes lie in readBuf, which the next read overwrites, so a listener must copy
            // what it wants to keep.
            self->owner->data.dispatch(self->readBuf.data(), n);
            if (self->current(g)) self->startRead();
        });
    }

    void startWrite() {
        // async_write may send a buffer in several pieces, so a second one started meanwhile could
        // mix its bytes into the first.
        if (writing || writeQueue.empty()) return;
        writing = true;
        auto self = shared_from_this();
        const auto g = gen;
        // The completion shares the buffer, because reset() clears the queue while asio may still
        // be using the bytes.
        auto buf = writeQueue.front();
        asio::async_write(socket, asio::buffer(*buf), [self, g, buf](const asio::error_code& ec, std::size_t) {
            if (!self->current(g)) return;
            self->writing = false;
            if (ec) {
                self->fail(ec.message());
                return;
            }
            self->writeQueue.pop_front();
            self->startWrite();
        });
    }
};

TcpConnection::TcpConnection(NetContext& net, std::int64_t connectTimeoutMs)
    : net_(net), timeoutMs_(connectTimeoutMs), state_(std::make_shared<State>(net)) {
    state_->owner = this;
}

TcpConnection::~TcpConnection() {
    state_->reset();
    // Pending completions can outlive the owner; with a null owner current() refuses them all.
    state_->owner = nullptr;
}

void TcpConnection::connect(const std::string& host, std::uint16_t port) {
    auto& s = *state_;
    s.reset();
    s.phase = State::Phase::Connecting;
    const auto g = s.gen;
    std::weak_ptr<State> weak = state_;
    // One timer covers name lookup and connecting together: with 5000 ms, a lookup of 3000 leaves
    // 2000 for the connect. The weak pointer keeps the timer's callback from holding the State
    // alive.
    s.timeout = net_.loop().setTimeout(timeoutMs_, [weak, g] {
        auto self = weak.lock();
        if (self && self->current(g) && self->phase == State::Phase::Connecting) self->fail("connect time-out");
    });
    asio::error_code ec;
    auto address = asio::ip::make_address(host, ec);
    if (!ec) {
        // A literal address needs no lookup; wrapped as a one-entry result, it takes the same path
        // as a resolved name.
        s.startConnect(asio::ip::tcp::resolver::results_type::create(asio::ip::tcp::endpoint(address, port), host,
                                                                      std::to_string(port)));
        return;
    }
    auto self = state_;
    s.resolver.async_resolve(host, std::to_string(port),
                             [self, g](const asio::error_code& rec, asio::ip::tcp::resolver::results_type results) {
                                 if (!self->current(g)) return;
                                 if (rec) {
                                     self->fail(rec.message());
                                     return;
                                 }
                                 self->startConnect(results);
                             });
}

void TcpConnection::close() { state_->reset(); }

bool TcpConnection::isConnected() const { return state_->phase == State::Phase::Open; }

bool TcpConnection::isConnecting() const { return state_->phase == State::Phase::Connecting; }

void TcpConnection::holdReading(bool hold) {
    auto& s = *state_;
    s.held = hold;
    // Released while still connecting, nothing starts here; the connect completion begins the
    // first read.
    if (!hold && s.phase == State::Phase::Open) s.startRead();
}

void TcpConnection::write(std::vector<std::uint8_t> bytes) {
    if (!isConnected() || bytes.empty()) return;
    state_->writeQueue.push_back(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)));
    state_->startWrite();
}

}  // namespace rt
