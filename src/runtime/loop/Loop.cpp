#include "runtime/loop/Loop.h"

#include <algorithm>
#include <cmath>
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
    std::map<std::uint64_t, std::function<void()>> renders;
    std::vector<std::function<void()>> posted;
    std::int64_t lastFrame = -1;

    void disconnect(std::uint64_t id) override {
        if (auto it = timerDue.find(id); it != timerDue.end()) {
            timers.erase({it->second, id});
            timerDue.erase(it);
            return;
        }
        if (pollers.erase(id) || frames.erase(id)) return;
        renders.erase(id);
    }
    bool isConnected(std::uint64_t id) const override {
        return timerDue.count(id) || pollers.count(id) || frames.count(id) || renders.count(id);
    }
    // Ids of a listener map: a listener may remove others while they run.
    template <class M>
    static std::vector<std::uint64_t> idsOf(const M& m) {
        std::vector<std::uint64_t> ids;
        ids.reserve(m.size());
        for (auto& [id, _] : m) ids.push_back(id);
        return ids;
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

Connection Loop::onRender(std::function<void()> fn) {
    auto id = impl_->nextId++;
    impl_->renders.emplace(id, std::move(fn));
    return Connection(impl_, id);
}

void Loop::turn() {
    service();
    frame();
}

void Loop::service() {
    auto keep = impl_;
    auto& d = *keep;
    for (auto id : Impl::idsOf(d.pollers)) {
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
}

void Loop::frame() {
    auto keep = impl_;
    auto& d = *keep;
    const auto t = now();
    const auto dt = d.lastFrame < 0 ? 0 : t - d.lastFrame;
    d.lastFrame = t;
    for (auto id : Impl::idsOf(d.frames)) {
        auto it = d.frames.find(id);
        if (it == d.frames.end()) continue;
        auto fn = it->second.fn;
        guarded([&] { fn(dt); });
    }
    for (auto id : Impl::idsOf(d.renders)) {
        auto it = d.renders.find(id);
        if (it == d.renders.end()) continue;
        auto fn = it->second;
        guarded(fn);
    }
    // The next frame keeps the cadence; after a stall it counts from now, never racing to catch up.
    const double interval = 1000.0 / fps_;
    nextFrameAt_ = nextFrameAt_ < 0 ? double(t) + interval : nextFrameAt_ + interval;
    if (nextFrameAt_ <= double(t)) nextFrameAt_ = double(t) + interval;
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

void Loop::setFrameRate(double fps) {
    if (fps > 0) fps_ = fps;  // from the frame after the next
}

std::int64_t Loop::msUntilNextFrame() const {
    if (nextFrameAt_ < 0) return 0;
    return std::max<std::int64_t>(0, std::int64_t(std::ceil(nextFrameAt_ - double(now()))));
}

std::int64_t Loop::msToWait() const {
    if (hasPostedWork()) return 0;
    auto wait = msUntilNextFrame();
    if (const auto timer = msUntilNextTimer(); timer >= 0) wait = std::min(wait, timer);
    return wait;
}

void Loop::run() {
    quit_ = false;
    while (!quit_) {
        if (msUntilNextFrame() == 0) turn();
        else service();
        if (quit_) break;
        const auto wait = msToWait();
        if (wait <= 0) continue;
        if (waiter_) waiter_(wait);
        else std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

}  // namespace rt
