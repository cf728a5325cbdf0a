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

enum class TweenStatus { NotStarted, Delayed, Started, Done };

// One tween as the manager keeps it, by value in one array in creation order: the
// properties it drives (held inline up to four), or none for a delayed call.
// Users hold a TweenHandle; only TweenManager touches this.
class Tween {
public:
    struct Property {
        Prop prop;
        double from;
        double to;
    };
    // The driven properties: inline up to kInline, on the heap beyond.
    class Props {
    public:
        Property* begin() { return onHeap_ ? heap_.data() : local_; }
        Property* end() { return begin() + n_; }
        const Property* begin() const { return onHeap_ ? heap_.data() : local_; }
        const Property* end() const { return begin() + n_; }
        std::size_t size() const { return n_; }
        bool empty() const { return n_ == 0; }
        Property& operator[](std::size_t i) { return begin()[i]; }
        void push_back(const Property& p) {
            if (!onHeap_ && n_ == kInline) {
                heap_.assign(local_, local_ + n_);
                onHeap_ = true;
            }
            if (onHeap_)
                heap_.push_back(p);
            else
                local_[n_] = p;
            ++n_;
        }
        template <class F>
        void eraseIf(F&& f) {
            n_ = static_cast<std::uint32_t>(std::remove_if(begin(), end(), f) - begin());
            if (onHeap_) heap_.resize(n_);
        }

    private:
        static constexpr std::size_t kInline = 4;
        std::uint32_t n_ = 0;
        bool onHeap_ = false;
        Property local_[kInline];
        std::vector<Property> heap_;
    };

    // Marks the tween finished without running its callbacks; the manager drops it later.
    void kill() {
        if (!dead) {
            dead = true;
            status = TweenStatus::Done;
            *ownerDirty = true;
        }
    }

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
    Props props;
    std::uint64_t id = 0;  // the manager's creation order; handles and anchors name it by this
    bool* ownerDirty = nullptr;
    std::uint32_t cold = 0;  // its slot in the book's cold parts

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
    // Its callbacks go (and what they hold) with the tween.
    void releaseCold(const Tween& t) {
        cold[t.cold] = Tween::Cold();
        freeCold.push_back(t.cold);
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
        auto it = std::lower_bound(c.begin(), c.end(), id, [](const Tween& t, std::uint64_t i) { return t.id < i; });
        return it != c.end() && it->id == id ? &*it : nullptr;
    }
};
}  // namespace detail

}  // namespace rt
