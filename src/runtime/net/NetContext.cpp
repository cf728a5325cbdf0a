#include "runtime/net/NetContext.h"

namespace rt {

NetContext::NetContext(Loop& loop) : loop_(loop) {
    poller_ = loop_.addPoller([this] { poll(); });
}

NetContext::~NetContext() {
    poller_.disconnect();
    // Completions still queued hold socket state; run their cancellation before teardown.
    io_.restart();
    io_.poll();
}

void NetContext::poll() {
    io_.restart();
    io_.poll();
}

}  // namespace rt
