// The development server reads frames from whoever connects: arbitrary bytes on its account
// or gateway port must be framed, decoded and handled (or the connection closed) without a
// crash, and the server must go on serving. Real sockets on 127.0.0.1; the first input byte
// picks the port and the size of the pieces the rest is written in.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "devserver/DevServer.h"
#include "driver/Loopback.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"

namespace {

struct Rig {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    devserver::DevServer server{net, [] {
                                    devserver::DevServer::Options o;
                                    o.now = [] { return std::int64_t(1700000000); };
                                    return o;
                                }()};
};

Rig& rig() {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    static Rig r;
    return r;
}

// Reads what the server sent; false once it closed the connection.
bool drain(int fd) {
    std::uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) continue;
        if (n == 0) return false;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Rig& r = rig();
    const std::uint8_t mode = data[0];
    const std::size_t chunk = 1 + (mode >> 1) * 16;
    data += 1;
    size -= 1;
    const int fd = fuzz::connectLoopback(mode & 1 ? r.server.gatewayPort() : r.server.accountPort());
    bool open = true;
    for (std::size_t at = 0; at < size && open;) {
        const ssize_t n = ::send(fd, data + at, std::min(chunk, size - at), MSG_NOSIGNAL);
        if (n > 0) at += std::size_t(n);
        else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
        r.loop.turn();
        open = drain(fd);
    }
    // The end of the input is the end of the client: the server closes its side.
    ::shutdown(fd, SHUT_WR);
    for (int turn = 0; turn < 10000 && open; ++turn) {
        r.loop.turn();
        open = drain(fd);
    }
    ::close(fd);
    for (int turn = 0; turn < 3; ++turn) r.loop.turn();
    return 0;
}
