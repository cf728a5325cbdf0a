#pragma once
#include <memory>

#include "runtime/loop/Loop.h"

// Only the socket layer's own .cpp files (and the servers of the tools and tests) see
// asio itself; everything else holds the context through this declaration.
namespace asio {
class io_context;
}

namespace rt {

// The one asio io_context of the process, polled by the main loop once a turn.
// Socket completions therefore run on the loop's thread, between other callbacks, at most
// kHandlersPerTurn of them a turn: a peer that keeps data coming cannot hold the turn, so
// input, timers and drawing go on under any flood.
class NetContext {
public:
    explicit NetContext(Loop& loop);
    ~NetContext();
    NetContext(const NetContext&) = delete;
    NetContext& operator=(const NetContext&) = delete;

    asio::io_context& io() { return *io_; }
    Loop& loop() { return loop_; }
    static constexpr int kHandlersPerTurn = 256;

    // Runs ready completions now, up to the budget (the poller does this each turn).
    void poll();

private:
    Loop& loop_;
    std::unique_ptr<asio::io_context> io_;
    Connection poller_;
};

}  // namespace rt
