#pragma once
#include <asio/io_context.hpp>

#include "runtime/loop/Loop.h"

namespace rt {

// The one asio io_context of the process, polled by the main loop once a turn.
// Socket completions therefore run on the loop's thread, between other callbacks.
class NetContext {
public:
    explicit NetContext(Loop& loop);
    ~NetContext();
    NetContext(const NetContext&) = delete;
    NetContext& operator=(const NetContext&) = delete;

    asio::io_context& io() { return io_; }
    Loop& loop() { return loop_; }
    // Runs every ready completion now (the poller does this each turn).
    void poll();

private:
    Loop& loop_;
    asio::io_context io_;
    Connection poller_;
};

}  // namespace rt
