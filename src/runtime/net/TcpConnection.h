#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/net/NetContext.h"
#include "runtime/signal/Signal.h"

namespace rt {

// One TCP client connection on the shared NetContext. Events arrive on later loop turns:
// `connected`; `data` with the bytes just read; `closed` only when the peer closed the
// connection (end of stream); `ioError` for a refused or failed connect, the connect
// time-out (measured on the loop's clock) and any error on an open connection.
// `close()` from this side is silent. The object may be reused for another connect.
class TcpConnection {
public:
    static constexpr std::int64_t kDefaultConnectTimeoutMs = 5000;

    explicit TcpConnection(NetContext& net, std::int64_t connectTimeoutMs = kDefaultConnectTimeoutMs);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Starts connecting (closing any earlier connection silently first).
    void connect(const std::string& host, std::uint16_t port);
    // Closes silently: no event follows, pending completions are dropped.
    void close();
    bool isConnected() const;
    bool isConnecting() const;
    // Queues bytes for writing; dropped when not connected.
    void write(std::vector<std::uint8_t> bytes);
    // While held, no further read is started (the owner still has a backlog to work off);
    // releasing resumes reading. A new connect starts unheld.
    void holdReading(bool hold);

    Signal<> connected;
    Signal<> closed;
    Signal<const std::string&> ioError;
    Signal<const std::uint8_t*, std::size_t> data;

private:
    struct State;
    NetContext& net_;
    std::int64_t timeoutMs_;
    std::shared_ptr<State> state_;
};

}  // namespace rt
