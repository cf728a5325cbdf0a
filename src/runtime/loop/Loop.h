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

class FrameTrace;

// The one main loop. Each turn: pollers (sockets, HTTP, window events), posted work,
// due timers in due-time order (ties in creation order), then the frame in two phases:
// update (enter-frame listeners: tweens, the display tree's enter-frame, clips), then
// render. Every update of a frame is done before any of it is drawn, whoever registered
// first, so a frame shows what that frame computed.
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
    // Called every turn (and on every wake of run()) before timers, e.g. to poll sockets.
    [[nodiscard]] Connection addPoller(std::function<void()> fn);
    // Update phase: called once a frame with the milliseconds since the previous frame.
    // `quiet`, when given, tells how many milliseconds its frames will do nothing (-1: none
    // has work until something else changes it; 0: this frame has work); see msUntilWork.
    [[nodiscard]] Connection onEnterFrame(std::function<void(std::int64_t)> fn,
                                          std::function<std::int64_t()> quiet = {});
    // Render phase: called once a frame after every update listener of that frame.
    [[nodiscard]] Connection onRender(std::function<void()> fn);

    // One turn at the clock's current time, frame included.
    void turn();
    // Manual clock only: moves time forward by `ms`, stopping at every timer's due time and
    // at least every `frameMs`, running a turn at each stop; finishes with a turn at the end.
    void advance(std::int64_t ms, std::int64_t frameMs = 16);

    // Milliseconds until the next timer is due (or -1 when none), for a sleeping main loop.
    std::int64_t msUntilNextTimer() const;
    bool hasPostedWork() const;
    // Milliseconds during which turns would do nothing: no posted work, no timer due, and
    // every frame listener quiet (one that gave no `quiet` is never quiet, nor is a poller
    // or render listener). -1: nothing at all is waiting. A simulation with nothing drawing
    // it may move the clock over that time and skip the empty turns.
    std::int64_t msUntilWork() const;

    // Frames per second of run() (60 unless set).
    void setFrameRate(double fps);
    double frameRate() const { return fps_; }
    // Milliseconds until the next frame is due (0: due now).
    std::int64_t msUntilNextFrame() const;
    // How long run() may wait before its next pass: until the next frame or the next timer,
    // whichever is first; 0 while posted work waits.
    std::int64_t msToWait() const;
    // How run() waits: given the most it may wait, it returns then or earlier (when an
    // event arrives). The platform installs one that wakes on window input; null sleeps.
    using Waiter = std::function<void(std::int64_t ms)>;
    void setWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

    // The real app's main loop until quit(): frames at the frame rate; between frames it
    // waits (see msToWait) and runs pollers, posted work and due timers on every wake, so
    // input, socket data and timers are not held back to the next frame.
    void run();
    void quit() { quit_ = true; }
    // Where run() records the length of its turns, and others their events; null: nowhere.
    void setTrace(FrameTrace* trace) { trace_ = trace; }
    FrameTrace* trace() const { return trace_; }
    bool quitting() const { return quit_; }

private:
    struct Impl;
    // Pollers, posted work and due timers.
    void service();
    // The update phase, then the render phase.
    void frame();
    Clock& clock_;
    std::shared_ptr<Impl> impl_;
    bool quit_ = false;
    double fps_ = 60;
    double nextFrameAt_ = -1;  // fractional: 60 frames a second on a millisecond clock
    Waiter waiter_;
    FrameTrace* trace_ = nullptr;
};

}  // namespace rt
