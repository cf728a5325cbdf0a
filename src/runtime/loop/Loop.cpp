#include "runtime/loop/Loop.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "runtime/log/Log.h"

namespace rt {

struct Loop::Impl : Disconnectable {
    struct Timer {
        std::int64_t due;
        std::int64_t interval;  // 0 for one-shot
        std::function<void()> fn;
    };
    struct Frame {
        std::function<void(std::int64_t)> fn;
    };
    std::uint64_t nextId = 1;
    // Keyed by (due, id) so ties fire in creation order.
    std::map<std::pair<std::int64_t, std::uint64_t>, Timer> timers;
    std::map<std::uint64_t, std::int64_t> timerDue;  // id -> due, for cancellation
    std::map<std::uint64_t, std::function<void()>> pollers;
    std::map<std::uint64_t, Frame> frames;
    std::vector<std::function<void()>> posted;
    std::int64_t lastFrame = -1;

    void disconnect(std::uint64_t id) override {
        if (auto it = timerDue.find(id); it != timerDue.end()) {
            timers.erase({it->second, id});
            timerDue.erase(it);
            return;
        }
        if (pollers.erase(id)) return;
        frames.erase(id);
    }
    bool isConnected(std::uint64_t id) const override {
        return timerDue.count(id) || pollers.count(id) || frames.count(id);
    }
};

Loop::Loop(Clock& clock) : clock_(clock), impl_(std::make_shared<Impl>()) {}
Loop::~Loop() = default;

Connection Loop::setTimeout(std::int64_t ms, std::function<void()> fn) {
    auto id = impl_->nextId++;
    auto due = now() + std::max<std::int64_t>(ms, 0);
    impl_->timers.emplace(std::make_pair(due, id), Impl::Timer{due, 0, std::move(fn)});
    impl_->timerDue[id] = due;
    return Connection(impl_, id);
}

Connection Loop::setInterval(std::int64_t ms, std::function<void()> fn) {
    auto id = impl_->nextId++;
    ms = std::max<std::int64_t>(ms, 1);
    auto due = now() + ms;
    impl_->timers.emplace(std::make_pair(due, id), Impl::Timer{due, ms, std::move(fn)});
    impl_->timerDue[id] = due;
    return Connection(impl_, id);
}

void Loop::post(std::function<void()> fn) { impl_->posted.push_back(std::move(fn)); }

Connection Loop::addPoller(std::function<void()> fn) {
    auto id = impl_->nextId++;
    impl_->pollers.emplace(id, std::move(fn));
    return Connection(impl_, id);
}

Connection Loop::onEnterFrame(std::function<void(std::int64_t)> fn) {
    auto id = impl_->nextId++;
    impl_->frames.emplace(id, Impl::Frame{std::move(fn)});
    return Connection(impl_, id);
}

void Loop::turn() {
    auto keep = impl_;
    auto& d = *keep;
    // Pollers: iterate over a snapshot of ids, since a poller may remove others.
    std::vector<std::uint64_t> ids;
    for (auto& [id, _] : d.pollers) ids.push_back(id);
    for (auto id : ids) {
        auto it = d.pollers.find(id);
        if (it == d.pollers.end()) continue;
        auto fn = it->second;
        guarded(fn);
    }
    // Posted work: what is posted while running waits for the next turn.
    auto posted = std::move(d.posted);
    d.posted.clear();
    for (auto& fn : posted) guarded(fn);
    // Timers due now, earliest first. One that reschedules itself to now waits a turn.
    const auto t = now();
    std::vector<std::pair<std::int64_t, std::uint64_t>> due;
    for (auto& [key, _] : d.timers) {
        if (key.first > t) break;
        due.push_back(key);
    }
    for (auto& key : due) {
        auto it = d.timers.find(key);
        if (it == d.timers.end()) continue;  // cancelled by an earlier callback
        auto timer = std::move(it->second);
        d.timers.erase(it);
        const auto id = key.second;
        if (timer.interval > 0) {
            auto next = timer.due + timer.interval;
            if (next <= t) next = t + timer.interval;  // skip missed ticks after a stall
            d.timers.emplace(std::make_pair(next, id), Impl::Timer{next, timer.interval, timer.fn});
            d.timerDue[id] = next;
        } else {
            d.timerDue.erase(id);
        }
        guarded(timer.fn);
    }
    // Enter-frame.
    const auto dt = d.lastFrame < 0 ? 0 : t - d.lastFrame;
    d.lastFrame = t;
    ids.clear();
    for (auto& [id, _] : d.frames) ids.push_back(id);
    for (auto id : ids) {
        auto it = d.frames.find(id);
        if (it == d.frames.end()) continue;
        auto fn = it->second.fn;
        guarded([&] { fn(dt); });
    }
}

void Loop::advance(std::int64_t ms, std::int64_t frameMs) {
    auto* manual = dynamic_cast<ManualClock*>(&clock_);
    if (!manual) throw std::logic_error("Loop::advance needs a ManualClock");
    frameMs = std::max<std::int64_t>(frameMs, 1);
    const auto end = now() + std::max<std::int64_t>(ms, 0);
    turn();  // whatever is due or posted at the start
    while (now() < end) {
        auto next = std::min(end, now() + frameMs);
        if (!impl_->timers.empty()) next = std::min(next, std::max(impl_->timers.begin()->first.first, now() + 1));
        manual->set(next);
        turn();
    }
}

std::int64_t Loop::msUntilNextTimer() const {
    if (impl_->timers.empty()) return -1;
    return std::max<std::int64_t>(0, impl_->timers.begin()->first.first - now());
}

bool Loop::hasPostedWork() const { return !impl_->posted.empty(); }

void Loop::run(std::int64_t frameMs) {
    quit_ = false;
    while (!quit_) {
        const auto start = now();
        turn();
        const auto spent = now() - start;
        if (!quit_ && spent < frameMs && !hasPostedWork())
            std::this_thread::sleep_for(std::chrono::milliseconds(frameMs - spent));
    }
}

}  // namespace rt
