#include "runtime/net/NetContext.h"

#include <asio/io_context.hpp>

namespace rt {

NetContext::NetContext(Loop& loop) : loop_(loop), io_(std::make_unique<asio::io_context>()) {
    poller_ = loop_.addPoller([this] { poll(); });
}

NetContext::~NetContext() {
    poller_.disconnect();
    // Completions still queued hold socket state; run their cancellation before teardown.
    io_->restart();
    io_->poll();
}

void NetContext::poll() {
    io_->restart();
    for (int i = 0; i < kHandlersPerTurn && io_->poll_one() != 0; ++i) {
    }
}

}  // namespace rt
