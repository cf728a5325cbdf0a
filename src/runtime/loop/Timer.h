#pragma once
#include <cstdint>
#include <memory>

#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

// A repeating timer on the loop: fires `tick` every `delay` ms while running; with a
// repeat count above 0 it stops after that many ticks and then fires `complete`
// (0 repeats forever). Ticks follow the loop's clock, not the tween time scale.
// The loop must outlive the timer. A listener may stop, restart or destroy the timer.
class Timer {
public:
    Timer(Loop& loop, std::int64_t delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts counting a full delay from now. A timer that completed counts again from 0.
    void start();
    // Stops; keeps the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    std::int64_t delay() const { return delay_; }
    // A running timer restarts its delay from now.
    void setDelay(std::int64_t ms);
    // A running timer whose count has already reached the new total stops (no complete).
    void setRepeatCount(int n);

    Signal<> tick;
    Signal<> complete;

private:
    void arm();
    void onInterval();

    Loop& loop_;
    std::int64_t delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    std::uint64_t generation_ = 0;  // bumped by every start/stop, so a tick knows it was overtaken
    Connection interval_;
    // The ticks being dispatched (nested when a listener turns the loop), innermost first:
    // destroying the timer tells each, with no heap object per timer to watch. A tick
    // leaves the list as it ends, even by an exception.
    struct Firing {
        explicit Firing(Timer& timer) : timer(timer), outer(timer.firing_) { timer.firing_ = this; }
        ~Firing() {
            if (!destroyed) timer.firing_ = outer;
        }
        Firing(const Firing&) = delete;
        Firing& operator=(const Firing&) = delete;
        Timer& timer;
        Firing* outer;
        bool destroyed = false;
    };
    Firing* firing_ = nullptr;
};

}  // namespace rt
