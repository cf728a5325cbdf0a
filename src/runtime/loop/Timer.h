#pragma once
#include <cstdint>
#include <functional>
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
    // First, so what a tick reads lies together at the start of the object.
    int count_ = 0;
    int repeat_;
    std::uint32_t generation_ = 0;  // bumped by every start/stop, so a tick knows it was overtaken
    // The oldest listener of `tick`, held in the timer: most timers have one, and a tick
    // then reads no other memory. While a tick calls it, its function is held by that
    // tick (Firing::first), so the listener may remove itself or destroy the timer and
    // still run to its end, and a nested tick calls it from there.
    std::uint32_t firstId_ = 0;
    std::uint32_t ticks_ = 0;  // ticks begun, to tell them apart
    bool firstLive_ = false;
    bool firstOnce_ = false;
    bool hasMore_ = false;  // more_ has had listeners
    bool running_ = false;
    // The ticks being dispatched (nested when a listener turns the loop), innermost first:
    // destroying the timer tells each, with no heap object per timer to watch. A tick
    // leaves the list as it ends, even by an exception.
    struct Firing;
    Firing* firing_ = nullptr;
    std::function<void()> first_;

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

    // The listeners of a tick, with a Signal<>'s calls and rules: registration order, one
    // added during a tick first called by the next, one removed before its turn not called.
    class Tick {
    public:
        [[nodiscard]] Connection add(std::function<void()> fn) { return timer_.addListener(std::move(fn), false); }
        [[nodiscard]] Connection addOnce(std::function<void()> fn) { return timer_.addListener(std::move(fn), true); }
        // Listener kept for the timer's whole life.
        void addForever(std::function<void()> fn) { add(std::move(fn)).release(); }
        std::size_t numListeners() const { return (timer_.firstLive_ ? 1 : 0) + timer_.more_.numListeners(); }

    private:
        friend class Timer;
        explicit Tick(Timer& timer) : timer_(timer) {}
        Timer& timer_;
    };
    Tick tick{*this};
    Signal<> complete;

private:
    void arm();
    void onInterval();
    void dispatchTick();
    Connection addListener(std::function<void()> fn, bool once);
    void dropFirst();

    Signal<> more_;  // the listeners after the first, in order
    Loop& loop_;
    std::int64_t delay_;
    Connection interval_;
    // What the first listener's Connection detaches from: made with the first listener.
    struct Listeners;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace rt
