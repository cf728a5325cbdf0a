#include "runtime/loop/Loop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "runtime/log/Log.h"

namespace rt {

struct Loop::Impl : Disconnectable {
    // Timers live in slots reused through a free list, ordered by a binary heap of slot
    // indices on (due, creation order), each slot knowing its heap position: adding,
    // cancelling and firing are O(log n) and a firing allocates nothing.
    // A timer's connection id is its slot and the slot's generation with the top bit set,
    // so cancelling finds it without a lookup and a stale id never hits a reused slot.
    static constexpr std::uint64_t kTimerBit = std::uint64_t(1) << 63;
    static constexpr std::size_t kNotInHeap = SIZE_MAX;
    struct Timer {
        std::int64_t due = 0;
        std::uint64_t seq = 0;      // creation order: ties fire in it
        std::int64_t interval = 0;  // 0 for one-shot
        std::uint64_t id = 0;       // 0 while the slot is free
        std::uint32_t generation = 0;
        std::size_t heapPos = kNotInHeap;
        std::function<void()> fn;
    };
    struct Frame {
        std::function<void(std::int64_t)> fn;
    };
    std::uint64_t nextId = 1;
    std::uint64_t nextSeq = 1;
    std::vector<Timer> slots;
    std::vector<std::uint32_t> freeSlots;
    // The ordering key sits in the heap entry itself: sifting reads one contiguous array.
    struct HeapEntry {
        std::int64_t due;
        std::uint64_t seq;
        std::uint32_t slot;
        bool operator<(const HeapEntry& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    std::vector<HeapEntry> heap;
    std::map<std::uint64_t, std::function<void()>> pollers;
    std::map<std::uint64_t, Frame> frames;
    std::map<std::uint64_t, std::function<void()>> renders;
    std::vector<std::function<void()>> posted;
    std::int64_t lastFrame = -1;

    void place(std::size_t pos, const HeapEntry& e) {
        heap[pos] = e;
        slots[e.slot].heapPos = pos;
    }
    void siftUp(std::size_t pos) {
        const auto e = heap[pos];
        while (pos > 0) {
            const auto parent = (pos - 1) / 2;
            if (!(e < heap[parent])) break;
            place(pos, heap[parent]);
            pos = parent;
        }
        place(pos, e);
    }
    void siftDown(std::size_t pos) {
        const auto e = heap[pos];
        const auto n = heap.size();
        for (;;) {
            auto child = 2 * pos + 1;
            if (child >= n) break;
            if (child + 1 < n && heap[child + 1] < heap[child]) ++child;
            if (!(heap[child] < e)) break;
            place(pos, heap[child]);
            pos = child;
        }
        place(pos, e);
    }
    void heapPush(std::uint32_t slot) {
        heap.push_back({slots[slot].due, slots[slot].seq, slot});
        siftUp(heap.size() - 1);
    }
    void heapRemove(std::uint32_t slot) {
        const auto pos = slots[slot].heapPos;
        if (pos == kNotInHeap) return;
        slots[slot].heapPos = kNotInHeap;
        const auto last = heap.back();
        heap.pop_back();
        if (pos == heap.size()) return;
        place(pos, last);
        if (pos > 0 && last < heap[(pos - 1) / 2])
            siftUp(pos);
        else
            siftDown(pos);
    }
    std::uint64_t addTimer(std::int64_t due, std::int64_t interval, std::function<void()> fn) {
        std::uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        auto& t = slots[slot];
        t.due = due;
        t.seq = nextSeq++;
        t.interval = interval;
        t.id = kTimerBit | std::uint64_t(t.generation) << 32 | slot;
        t.fn = std::move(fn);
        heapPush(slot);
        return t.id;
    }
    // The live slot of a timer id, or nullptr.
    const Timer* timerOf(std::uint64_t id) const {
        if (!(id & kTimerBit)) return nullptr;
        const auto slot = static_cast<std::uint32_t>(id);
        if (slot >= slots.size() || slots[slot].id != id) return nullptr;
        return &slots[slot];
    }
    Timer* timerOf(std::uint64_t id) { return const_cast<Timer*>(std::as_const(*this).timerOf(id)); }
    // Frees the slot; returns its function (a callback may be cancelling itself).
    std::function<void()> freeTimer(std::uint32_t slot) {
        heapRemove(slot);
        auto& t = slots[slot];
        auto fn = std::move(t.fn);
        t.fn = nullptr;
        t.id = 0;
        ++t.generation;
        freeSlots.push_back(slot);
        return fn;
    }
    bool hasTimers() const { return !heap.empty(); }
    std::int64_t nextDue() const { return heap.front().due; }  // hasTimers() only

    void disconnect(std::uint64_t id) override {
        if (id & kTimerBit) {
            if (timerOf(id)) auto fn = freeTimer(static_cast<std::uint32_t>(id));
            return;
        }
        if (pollers.erase(id) || frames.erase(id)) return;
        renders.erase(id);
    }
    bool isConnected(std::uint64_t id) const override {
        if (id & kTimerBit) return timerOf(id) != nullptr;
        return pollers.count(id) || frames.count(id) || renders.count(id);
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
    return Connection(impl_, impl_->addTimer(now() + std::max<std::int64_t>(ms, 0), 0, std::move(fn)));
}

Connection Loop::setInterval(std::int64_t ms, std::function<void()> fn) {
    ms = std::max<std::int64_t>(ms, 1);
    return Connection(impl_, impl_->addTimer(now() + ms, ms, std::move(fn)));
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
    // Timers due now, earliest first, straight from the heap. A rescheduled interval is due
    // after now and one made by a callback sorts after every older timer due by now (its due
    // time is at least now, its order later), so stopping at the first of either leaves both
    // for a later turn.
    const auto t = now();
    const auto madeBefore = d.nextSeq;
    while (d.hasTimers()) {
        const auto top = d.heap.front();
        if (top.due > t || top.seq >= madeBefore) break;
        const auto slot = top.slot;
        auto& timer = d.slots[slot];
        const auto id = timer.id;
        if (timer.interval > 0) {
            auto next = timer.due + timer.interval;
            if (next <= t) next = t + timer.interval;  // skip missed ticks after a stall
            timer.due = next;
            d.heap.front().due = next;
            d.siftDown(0);
            // Held outside the slot while it runs: the callback may cancel its own timer.
            auto fn = std::move(timer.fn);
            guarded(fn);
            if (auto* still = d.timerOf(id)) still->fn = std::move(fn);
        } else {
            auto fn = d.freeTimer(slot);
            guarded(fn);
        }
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
        if (impl_->hasTimers()) next = std::min(next, std::max(impl_->nextDue(), now() + 1));
        manual->set(next);
        turn();
    }
}

std::int64_t Loop::msUntilNextTimer() const {
    if (!impl_->hasTimers()) return -1;
    return std::max<std::int64_t>(0, impl_->nextDue() - now());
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
