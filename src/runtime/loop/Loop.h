#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/loop/Clock.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

// The one main loop. Each turn: pollers (sockets, HTTP, window events), posted work,
// due timers in due-time order (ties in creation order), then enter-frame listeners.
// Every callback runs inside `guarded`, so an exception is logged on "Wrong" and the
// loop goes on. Timers, pollers and frame listeners are held by scoped Connections.
class Loop {
public:
    explicit Loop(Clock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    std::int64_t now() const { return clock_.nowMs(); }
    Clock& clock() { return clock_; }

    // One-shot call after `ms` milliseconds (never inside this call, even for 0).
    [[nodiscard]] Connection setTimeout(std::int64_t ms, std::function<void()> fn);
    // Repeating call every `ms` milliseconds (at least 1).
    [[nodiscard]] Connection setInterval(std::int64_t ms, std::function<void()> fn);
    // Runs on the next turn; cannot be cancelled. Work the real runtime completes
    // "later" (a connect, an asset load) completes through this.
    void post(std::function<void()> fn);
    // Called every turn before timers, e.g. to poll sockets. Gets nothing.
    [[nodiscard]] Connection addPoller(std::function<void()> fn);
    // Called once a frame with the milliseconds since the previous frame.
    [[nodiscard]] Connection onEnterFrame(std::function<void(std::int64_t)> fn);

    // One turn at the clock's current time.
    void turn();
    // Manual clock only: moves time forward by `ms`, stopping at every timer's due time and
    // at least every `frameMs`, running a turn at each stop; finishes with a turn at the end.
    void advance(std::int64_t ms, std::int64_t frameMs = 16);

    // Milliseconds until the next timer is due (or -1 when none), for a sleeping main loop.
    std::int64_t msUntilNextTimer() const;
    bool hasPostedWork() const;

    // The real app's main loop: turns until quit(), sleeping between frames.
    void run(std::int64_t frameMs = 16);
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }

private:
    struct Impl;
    Clock& clock_;
    std::shared_ptr<Impl> impl_;
    bool quit_ = false;
};

}  // namespace rt
