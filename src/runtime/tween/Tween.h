#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/tween/Transitions.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

enum class TweenStatus : std::uint8_t { NotStarted, Delayed, Started, Done };

// One tween as the manager keeps it, by value in one array in creation order: the
// properties it drives (held inline up to four), or none for a delayed call.
// Users hold a TweenHandle; only TweenManager touches this.
class Tween {
public:
    // Where one driven property goes.
    struct Span {
        double from;
        double to;
    };
    // The driven properties: ids and spans inline up to kInline, all on the heap beyond.
    class Props {
    public:
        std::size_t size() const { return n_; }
        bool empty() const { return n_ == 0; }
        Prop prop(std::size_t i) const { return spill_ ? spill_->props[i] : prop_[i]; }
        Span& span(std::size_t i) { return spill_ ? spill_->spans[i] : span_[i]; }
        bool has(Prop p) const {
            for (std::size_t i = 0; i < n_; ++i)
                if (prop(i) == p) return true;
            return false;
        }
        void push_back(Prop p, double to) {
            if (!spill_ && n_ == kInline) {
                spill_ = std::make_unique<Spill>();
                spill_->props.assign(prop_, prop_ + n_);
                spill_->spans.assign(span_, span_ + n_);
            }
            if (spill_) {
                spill_->props.push_back(p);
                spill_->spans.push_back({0.0, to});
            } else {
                prop_[n_] = p;
                span_[n_] = {0.0, to};
            }
            ++n_;
        }
        // Drops each property for which f(prop, span) is true, keeping the others' order.
        template <class F>
        void eraseIf(F&& f) {
            std::uint32_t kept = 0;
            for (std::uint32_t i = 0; i < n_; ++i) {
                const Prop p = prop(i);
                Span& sp = span(i);
                if (f(p, sp)) continue;
                if (kept != i) setAt(kept, p, sp);
                ++kept;
            }
            n_ = kept;
            if (spill_) {
                spill_->props.resize(n_);
                spill_->spans.resize(n_);
            }
        }

    private:
        static constexpr std::size_t kInline = 4;
        struct Spill {
            std::vector<Prop> props;
            std::vector<Span> spans;
        };
        void setAt(std::size_t i, Prop p, const Span& sp) {
            if (spill_) {
                spill_->props[i] = p;
                spill_->spans[i] = sp;
            } else {
                prop_[i] = p;
                span_[i] = sp;
            }
        }
        std::uint32_t n_ = 0;
        Prop prop_[kInline]{};
        Span span_[kInline]{};
        std::unique_ptr<Spill> spill_;
    };

    // What an update reads comes first, so a tween's hot part spans few cache lines.
    std::int64_t elapsedUs = 0;  // own scaled time, counting the delay
    std::int64_t delayUs = 0;
    std::int64_t durationUs = 0;
    TweenTarget* target = nullptr;  // the anchor's target; valid while !dead (its destructor kills us)
    Transition ease = nullptr;
    int calls = 0;  // repeated calls spread over the duration
    int callsDone = 0;
    TweenStatus status = TweenStatus::NotStarted;
    bool paused = false;
    bool dead = false;
    bool hasUpdate = false;  // its Cold part holds an onUpdate
    std::uint32_t cold = 0;  // its slot in the book's cold parts
    Props props;
    std::uint64_t id = 0;  // the manager's creation order; handles and anchors name it by this

    // What an update seldom reads, kept apart from the array updates walk: the callbacks
    // and the key the tween is filed under.
    struct Cold {
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onRepeat;
        std::shared_ptr<detail::TweenAnchor> anchor;
    };
};

namespace detail {
// The tweens of one manager. Ids grow with creation, so both arrays are sorted by id and
// every pending id is above every live one.
// A deque for the pending ones: a callback that makes tweens never moves the one running.
struct TweenBook {
    std::vector<Tween> live;    // moved on by updates; never grows or moves during one
    std::deque<Tween> pending;  // made during an update or a callback; joins `live` after it
    // The tweens' cold parts in reused slots; a deque, so a running callback never moves.
    std::deque<Tween::Cold> cold;
    std::vector<std::uint32_t> freeCold;
    // Killed or finished since the manager last settled: their callbacks and anchor
    // entries are still held (one of those callbacks may be running).
    struct Grave {
        std::uint64_t id;
        std::uint32_t cold;
    };
    std::vector<Grave> graves;
    // Settled dead records still in `live`: dropping them moves every record behind them,
    // so that waits until they are a good part of the array.
    std::size_t deadKept = 0;
    // Marks the tween finished without running its callbacks; the manager lets go of
    // them when it next settles.
    void kill(Tween& t) {
        if (!t.dead) {
            t.dead = true;
            t.status = TweenStatus::Done;
            graves.push_back({t.id, t.cold});
        }
    }
    Tween::Cold& coldOf(const Tween& t) { return cold[t.cold]; }
    std::uint32_t takeCold(Tween::Cold&& c) {
        if (freeCold.empty()) {
            cold.push_back(std::move(c));
            return static_cast<std::uint32_t>(cold.size() - 1);
        }
        const auto slot = freeCold.back();
        freeCold.pop_back();
        cold[slot] = std::move(c);
        return slot;
    }
    // Its callbacks go (and what they hold) with the tween; the slot is reused only after.
    void releaseCold(std::uint32_t slot) {
        cold[slot] = Tween::Cold();
        freeCold.push_back(slot);
    }
    Tween* find(std::uint64_t id) {
        if (Tween* t = findIn(live, id)) return t;
        return findIn(pending, id);
    }
    template <class F>
    void forEach(F&& f) {
        for (auto& t : live) f(t);
        for (auto& t : pending) f(t);
    }

private:
    template <class C>
    static Tween* findIn(C& c, std::uint64_t id) {
        // The newest tweens are the ones asked for most (by the call that made them, by
        // the replace rule when they start): no search through the whole array for them.
        if (c.empty() || id > c.back().id) return nullptr;
        if (c.back().id == id) return &c.back();
        auto it = std::lower_bound(c.begin(), c.end(), id, [](const Tween& t, std::uint64_t i) { return t.id < i; });
        return it != c.end() && it->id == id ? &*it : nullptr;
    }
};
}  // namespace detail

}  // namespace rt
