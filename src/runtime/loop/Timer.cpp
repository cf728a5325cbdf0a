#include "runtime/loop/Timer.h"

#include <algorithm>

namespace rt {

Timer::Timer(Loop& loop, std::int64_t delayMs, int repeatCount)
    : loop_(loop), delay_(std::max<std::int64_t>(delayMs, 1)), repeat_(std::max(repeatCount, 0)) {}

Timer::~Timer() {
    for (Firing* f = firing_; f; f = f->outer) f->destroyed = true;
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
        tick.dispatch();
        if (firing.destroyed) return;
    }
    if (gen != generation_) return;  // stopped or restarted by a listener
    if (repeat_ > 0 && count_ >= repeat_) {
        stop();
        complete.dispatch();
    }
}

}  // namespace rt
