#include "runtime/loop/Loop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include "runtime/log/Log.h"
#include "runtime/loop/FrameTrace.h"

namespace rt {

struct Loop::Impl : Disconnectable {
    // Timers live in slots reused through a free list. They wait in buckets, one for each
    // due time, in due order; a bucket holds its timers in creation order (sorted once before
    // it fires when a reschedule came in out of order). Timers due together (an interval's
    // ticks, a screen's timers started in one turn) share a bucket, so firing n of them is
    // linear; fired buckets are kept for reuse, so firing allocates nothing once they have grown.
    // A timer's connection id is its slot and the slot's generation with the top bit set,
    // so cancelling finds it without a lookup and a stale id never hits a reused slot; a
    // cancelled timer's entry stays in its bucket and is passed over.
    static constexpr std::uint64_t kTimerBit = std::uint64_t(1) << 63;
    struct Timer {
        std::int64_t due = 0;
        std::uint64_t seq = 0;      // creation order: ties fire in it
        std::int64_t interval = 0;  // 0 for one-shot
        std::uint64_t id = 0;       // 0 while the slot is free
        std::uint32_t generation = 0;
        bool waiting = false;  // has a live entry in the bucket of `due`
        std::function<void()> fn;
    };
    struct Frame {
        std::function<void(std::int64_t)> fn;
        std::function<std::int64_t()> quiet;
    };
    std::uint64_t nextId = 1;
    std::uint64_t nextSeq = 1;
    std::vector<Timer> slots;
    std::vector<std::uint32_t> freeSlots;
    struct Entry {
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::size_t next = 0;  // entries before it have fired
        std::size_t live = 0;  // waiting timers among entries from `next`
        bool sorted = true;
    };
    using Buckets = std::map<std::int64_t, Bucket>;
    Buckets buckets;  // none empty, but the ones firing
    Buckets::iterator lastBucket = buckets.end();  // where the last timer went: the next often goes there too
    std::vector<std::int64_t> firing;  // due times of the buckets being fired (nested turns)
    static constexpr std::size_t kSpareBuckets = 64;
    std::vector<Buckets::node_type> spare;
    std::map<std::uint64_t, std::function<void()>> pollers;
    std::map<std::uint64_t, Frame> frames;
    std::map<std::uint64_t, std::function<void()>> renders;
    std::vector<std::function<void()>> posted;
    std::int64_t lastFrame = -1;

    void enqueue(std::uint32_t slot) {
        auto& t = slots[slot];
        if (lastBucket == buckets.end() || lastBucket->first != t.due) {
            lastBucket = buckets.find(t.due);
            if (lastBucket == buckets.end()) {
                if (spare.empty()) {
                    lastBucket = buckets.try_emplace(t.due).first;
                } else {
                    auto node = std::move(spare.back());  // a fired bucket's node and room
                    spare.pop_back();
                    node.key() = t.due;
                    lastBucket = buckets.insert(std::move(node)).position;
                }
            }
        }
        auto& b = lastBucket->second;
        if (b.entries.size() > b.next && b.entries.back().seq > t.seq) b.sorted = false;
        b.entries.push_back({t.seq, slot, t.generation});
        ++b.live;
        t.waiting = true;
    }
    bool isFiring(std::int64_t due) const { return std::find(firing.begin(), firing.end(), due) != firing.end(); }
    void eraseBucket(Buckets::iterator it) {
        if (lastBucket == it) lastBucket = buckets.end();
        auto node = buckets.extract(it);
        if (spare.size() >= kSpareBuckets) return;
        auto& b = node.mapped();
        b.entries.clear();
        b.next = b.live = 0;
        b.sorted = true;
        spare.push_back(std::move(node));
    }
    // The timer no longer waits in its bucket.
    void leaveBucket(Timer& t) {
        if (!t.waiting) return;
        t.waiting = false;
        auto it = buckets.find(t.due);
        if (it == buckets.end()) return;
        if (--it->second.live == 0 && !isFiring(it->first)) eraseBucket(it);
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
        enqueue(slot);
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
        auto& t = slots[slot];
        leaveBucket(t);
        auto fn = std::move(t.fn);
        t.fn = nullptr;
        t.id = 0;
        ++t.generation;
        freeSlots.push_back(slot);
        return fn;
    }
    // Timers fired together call into objects that lie anywhere in the heap; fetching
    // what the callback a few timers ahead works on lets those waits for memory overlap
    // instead of coming one a timer. A small callback's first word is what it captured
    // first (for a timer object's callback, the object), a large one's its own heap copy:
    // either is worth fetching, and a guess that is not an address costs nothing.
    static constexpr std::size_t kReadAhead = 16;
    static void prefetchTarget(const std::function<void()>& fn) {
        std::uintptr_t first;
        std::memcpy(&first, static_cast<const void*>(&fn), sizeof first);
        __builtin_prefetch(reinterpret_cast<const void*>(first));
    }
    bool hasTimers() const { return !buckets.empty(); }
    std::int64_t nextDue() const { return buckets.begin()->first; }  // hasTimers() only

    void disconnect(std::uint64_t id) override {
        if (id & kTimerBit) {
            if (timerOf(id)) auto fn = freeTimer(static_cast<std::uint32_t>(id));
            return;
        }
        if (pollers.erase(id) || frames.erase(id) || renders.erase(id)) ++listenerChanges;
    }
    bool isConnected(std::uint64_t id) const override {
        if (id & kTimerBit) return timerOf(id) != nullptr;
        return pollers.count(id) || frames.count(id) || renders.count(id);
    }
    // Bumped by every listener added or removed, so a pass over listeners walks its map
    // directly and looks its place up again only after a change.
    std::uint64_t listenerChanges = 0;
    // Calls every listener there when the pass starts and still there when its turn comes:
    // one added meanwhile has a higher id than the last one then, and waits for the next pass.
    template <class M, class F>
    void callEach(M& m, F&& call) {
        if (m.empty()) return;
        const auto last = m.rbegin()->first;
        for (auto it = m.begin(); it != m.end() && it->first <= last;) {
            const auto id = it->first;
            const auto seen = listenerChanges;
            call(it->second);
            it = listenerChanges == seen ? std::next(it) : m.upper_bound(id);
        }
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
    ++impl_->listenerChanges;
    return Connection(impl_, id);
}

Connection Loop::onEnterFrame(std::function<void(std::int64_t)> fn, std::function<std::int64_t()> quiet) {
    auto id = impl_->nextId++;
    impl_->frames.emplace(id, Impl::Frame{std::move(fn), std::move(quiet)});
    ++impl_->listenerChanges;
    return Connection(impl_, id);
}

Connection Loop::onRender(std::function<void()> fn) {
    auto id = impl_->nextId++;
    impl_->renders.emplace(id, std::move(fn));
    ++impl_->listenerChanges;
    return Connection(impl_, id);
}

void Loop::turn() {
    service();
    frame();
}

void Loop::service() {
    auto keep = impl_;
    auto& d = *keep;
    d.callEach(d.pollers, [](const std::function<void()>& p) {
        auto fn = p;  // a copy: the poller may remove itself
        guarded(fn);
    });
    // Posted work: what is posted while running waits for the next turn.
    auto posted = std::move(d.posted);
    d.posted.clear();
    for (auto& fn : posted) guarded(fn);
    // Timers due now, earliest first, bucket by bucket. A rescheduled interval is due after
    // now and one made by a callback sorts after every older timer due by now (its due time
    // is at least now, its order later), so stopping at the first of either leaves both for
    // a later turn.
    // A callback that turns the loop fires the rest of the bucket being fired; that bucket
    // then stays (empty) until this turn is done with it: the walk goes on past it.
    const auto t = now();
    const auto madeBefore = d.nextSeq;
    for (auto it = d.buckets.begin(); it != d.buckets.end();) {
        const auto due = it->first;
        if (due > t) break;
        d.firing.push_back(due);
        if (!it->second.sorted) {
            auto& b = it->second;
            std::sort(b.entries.begin() + std::ptrdiff_t(b.next), b.entries.end(),
                      [](const Impl::Entry& x, const Impl::Entry& y) { return x.seq < y.seq; });
            b.sorted = true;
        }
        bool later = false;
        for (;;) {
            auto& b = it->second;  // callbacks add to buckets: read it again each time
            if (b.next == b.entries.size()) break;
            if (b.next + Impl::kReadAhead < b.entries.size())
                Impl::prefetchTarget(d.slots[b.entries[b.next + Impl::kReadAhead].slot].fn);
            const auto e = b.entries[b.next];
            if (e.seq >= madeBefore) {
                later = true;
                break;
            }
            ++b.next;
            auto& timer = d.slots[e.slot];
            if (timer.generation != e.generation || !timer.waiting) continue;  // cancelled
            --b.live;
            timer.waiting = false;
            const auto id = timer.id;
            if (timer.interval > 0) {
                auto next = timer.due + timer.interval;
                if (next <= t) next = t + timer.interval;  // skip missed ticks after a stall
                timer.due = next;
                d.enqueue(e.slot);
                // Held outside the slot while it runs: the callback may cancel its own timer.
                auto fn = std::move(timer.fn);
                guarded(fn);
                if (auto* still = d.timerOf(id)) still->fn = std::move(fn);
            } else {
                auto fn = d.freeTimer(e.slot);
                guarded(fn);
            }
        }
        d.firing.pop_back();
        // Buckets made by the callbacks are due after this one: the next is still next.
        const auto following = std::next(it);
        if (it->second.live == 0 && !d.isFiring(due)) d.eraseBucket(it);
        if (later) break;
        it = following;
    }
}

void Loop::frame() {
    auto keep = impl_;
    auto& d = *keep;
    const auto t = now();
    const auto dt = d.lastFrame < 0 ? 0 : t - d.lastFrame;
    d.lastFrame = t;
    d.callEach(d.frames, [dt](const Impl::Frame& f) {
        auto fn = f.fn;  // a copy: the listener may remove itself
        try {
            fn(dt);
        } catch (...) {
            guarded([] { throw; });  // logged as guarded() logs it, with no wrapper on every call
        }
    });
    d.callEach(d.renders, [](const std::function<void()>& r) {
        auto fn = r;
        guarded(fn);
    });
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

std::int64_t Loop::msUntilWork() const {
    const auto& d = *impl_;
    if (!d.posted.empty() || !d.pollers.empty() || !d.renders.empty()) return 0;
    std::int64_t quiet = msUntilNextTimer();
    for (const auto& [id, f] : d.frames) {
        if (!f.quiet) return 0;
        const auto q = f.quiet();
        if (q == 0) return 0;
        if (q > 0 && (quiet < 0 || q < quiet)) quiet = q;
    }
    return quiet;
}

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
        const std::int64_t start = trace_ ? FrameTrace::nowUs() : 0;
        if (msUntilNextFrame() == 0) turn();
        else service();
        if (trace_) trace_->turn(start);
        if (quit_) break;
        const auto wait = msToWait();
        if (wait <= 0) continue;
        if (waiter_) waiter_(wait);
        else std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

}  // namespace rt
