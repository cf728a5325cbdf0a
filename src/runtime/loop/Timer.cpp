/*
 * Runs a repeating callback on the loop and counts its ticks. arm() opens a loop interval whose
 * callback, onInterval(), counts, dispatches under a stack-held Firing and then decides whether
 * the repeat count is reached. The oldest listener's function moves from the timer into that
 * Firing while it runs, and later listeners go through more_. Because a listener may stop, restart
 * or destroy the timer, the Firing and then the generation are checked before members are used
 * again.
 */
#include "runtime/loop/Timer.h"

#include <algorithm>
#include <utility>

namespace rt {

struct Timer::Firing {
    explicit Firing(Timer& timer) : timer(timer), outer(timer.firing_), serial(++timer.ticks_) { timer.firing_ = this; }
    // Gives the first listener back to the timer, unless it was removed (or replaced) meanwhile.
    ~Firing() {
        if (destroyed) return;
        timer.firing_ = outer;
        if (first && timer.firstLive_ && timer.firstId_ == firstId && !timer.first_) timer.first_ = std::move(first);
    }
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;
    Timer& timer;
    Firing* outer;
    std::uint32_t serial;  // ticks begun before it and this one
    bool destroyed = false;
    std::uint32_t firstId = 0;
    std::function<void()> first;
};

struct Timer::Listeners : Disconnectable {
    Timer* timer = nullptr;
    void disconnect(std::uint64_t id) override {
        if (timer && timer->firstLive_ && timer->firstId_ == id) timer->dropFirst();
    }
    bool isConnected(std::uint64_t id) const override { return timer && timer->firstLive_ && timer->firstId_ == id; }
};

Timer::Timer(Loop& loop, std::int64_t delayMs, int repeatCount)
    : repeat_(std::max(repeatCount, 0)), loop_(loop), delay_(std::max<std::int64_t>(delayMs, 1)) {}

Timer::~Timer() {
    for (Firing* f = firing_; f; f = f->outer) f->destroyed = true;
    if (listeners_) listeners_->timer = nullptr;
}

Connection Timer::addListener(std::function<void()> fn, bool once) {
    // While more_ has listeners a new one joins it even if the first slot is free, or it would run
    // ahead of older ones.
    if (firstLive_ || more_.numListeners() > 0) {
        hasMore_ = true;
        if (firing_) {
            // Added while a tick is under way: the ticks begun by now pass it over.
            fn = [this, after = ticks_, fn = std::move(fn)] {
                // The signed difference survives the wrap of ticks_: added at 4294967295 and fired
                // at serial 0, it gives 1 and runs.
                if (!firing_ || static_cast<std::int32_t>(firing_->serial - after) > 0) fn();
            };
        }
        return once ? more_.addOnce(std::move(fn)) : more_.add(std::move(fn));
    }
    if (!listeners_) {
        listeners_ = std::make_shared<Listeners>();
        listeners_->timer = this;
    }
    auto replaced = std::move(first_);  // a listener gone while it ran may leave its function here
    first_ = std::move(fn);
    ++firstId_;
    firstLive_ = true;
    firstOnce_ = once;
    return Connection(listeners_, firstId_);
}

void Timer::dropFirst() {
    firstLive_ = false;
    auto dying = std::move(first_);  // destroyed once the timer is whole again: it may own a Connection to it
    first_ = nullptr;
}

void Timer::start() {
    if (running_) return;
    if (repeat_ > 0 && count_ >= repeat_) count_ = 0;
    running_ = true;
    arm();
}

void Timer::stop() {
    running_ = false;
    ++generation_;
    interval_.disconnect();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(std::int64_t ms) {
    delay_ = std::max<std::int64_t>(ms, 1);
    if (running_) arm();
}

void Timer::setRepeatCount(int n) {
    repeat_ = std::max(n, 0);
    if (running_ && repeat_ > 0 && count_ >= repeat_) stop();
}

void Timer::arm() {
    ++generation_;
    interval_ = loop_.setInterval(delay_, [this] { onInterval(); });
}

void Timer::onInterval() {
    const auto gen = generation_;
    ++count_;
    {
        Firing firing(*this);
        dispatchTick();
        // The timer is gone here, so only the stack-held Firing may still be read.
        if (firing.destroyed) return;
    }
    if (gen != generation_) return;  // stopped or restarted by a listener
    if (repeat_ > 0 && count_ >= repeat_) {
        // Stopping first lets a `complete` listener call start(): with repeat 3 and count 3 it
        // finds running_ false and counts again from 0.
        stop();
        complete.dispatch();
    }
}

void Timer::dispatchTick() {
    Firing& firing = *firing_;
    if (firstLive_) {
        std::function<void()>* fn = nullptr;
        if (first_) {
            firing.first = std::move(first_);
            first_ = nullptr;
            firing.firstId = firstId_;
            fn = &firing.first;
        } else {
            // In a nested tick first_ is empty, because an outer tick that is still calling the
            // function holds it.
            for (Firing* f = firing.outer; f && !fn; f = f->outer)
                if (f->firstId == firstId_ && f->first) fn = &f->first;
        }
        // Cleared before the call, so a nested tick does not run a once-only listener again and
        // ~Firing() does not put it back.
        if (firstOnce_) firstLive_ = false;
        if (fn) (*fn)();
        if (firing.destroyed) return;
    }
    if (hasMore_) more_.dispatch();
}

}  // namespace rt
