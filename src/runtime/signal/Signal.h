#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/signal/Connection.h"

namespace rt {

// A typed signal: listeners run synchronously in registration order.
// During a dispatch, a listener added is first called by the next dispatch, and a
// listener removed before its turn is not called. A signal may be destroyed by one of
// its own listeners; the dispatch then stops after that listener.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // The list is made with the first listener: many signals (a timer's `complete`, an
    // object's rarer events) never get one, and thousands of timers each hold two.
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // A dying listener may own a Connection to this signal (and so call back into it while
    // it goes): the slots leave the list before any of them is destroyed. Destroyed by one
    // of its own listeners, the signal leaves its slots to the dispatch under way, which
    // stops after that listener and lets them go as it ends.
    ~Signal() {
        if (!impl_) return;
        if (impl_->depth > 0) {
            impl_->gone = true;
            for (auto& s : impl_->slots) s->alive = false;
        } else {
            auto dying = std::move(impl_->slots);
        }
    }

    [[nodiscard]] Connection add(Listener fn) { return impl().add(std::move(fn), false); }
    [[nodiscard]] Connection addOnce(Listener fn) { return impl().add(std::move(fn), true); }
    // Listener kept for the signal's whole life (owner lives as long as the signal).
    void addForever(Listener fn) { impl().add(std::move(fn), false).release(); }
    void remove(Connection& c) { c.disconnect(); }
    void removeAll() {
        if (!impl_) return;
        for (auto& s : impl_->slots) s->alive = false;
        impl_->compact();
    }

    void dispatch(Args... args) {
        if (!impl_) return;
        auto keep = impl_;  // survives the signal's destruction by a listener
        ++keep->depth;
        const std::size_t n = keep->slots.size();
        // Slots are not destroyed while a dispatch runs (compact() waits for depth 0), and
        // each lives on its own, so a listener added meanwhile moves none of them.
        for (std::size_t i = 0; i < n && i < keep->slots.size() && !keep->gone; ++i) {
            Slot* slot = keep->slots[i].get();
            if (!slot->alive) continue;
            if (slot->once) slot->alive = false;
            slot->fn(args...);
        }
        --keep->depth;
        keep->compact();
    }

    std::size_t numListeners() const {
        std::size_t n = 0;
        if (impl_)
            for (auto& s : impl_->slots)
                if (s->alive) ++n;
        return n;
    }

private:
    struct Slot {
        std::uint64_t id;
        Listener fn;
        bool once;
        bool alive = true;
    };
    struct Impl : Disconnectable, std::enable_shared_from_this<Impl> {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int depth = 0;
        bool gone = false;  // the signal was destroyed during a dispatch

        Connection add(Listener fn, bool once) {
            auto id = nextId++;
            slots.push_back(std::make_unique<Slot>(Slot{id, std::move(fn), once}));
            return Connection(this->weak_from_this(), id);
        }
        void disconnect(std::uint64_t id) override {
            for (auto& s : slots)
                if (s->id == id) s->alive = false;
            compact();
        }
        bool isConnected(std::uint64_t id) const override {
            for (auto& s : slots)
                if (s->id == id) return s->alive;
            return false;
        }
        void compact() {
            if (depth > 0) return;
            // Dead slots are destroyed only once the list is whole again, since a slot's
            // listener may own a Connection that disconnects from this signal as it goes.
            const auto firstDead = std::stable_partition(slots.begin(), slots.end(),
                                                         [](const std::unique_ptr<Slot>& s) { return s->alive; });
            if (firstDead == slots.end()) return;
            std::vector<std::unique_ptr<Slot>> dead(std::make_move_iterator(firstDead),
                                                    std::make_move_iterator(slots.end()));
            slots.erase(firstDead, slots.end());
        }
    };
    Impl& impl() {
        if (!impl_) impl_ = std::make_shared<Impl>();
        return *impl_;
    }
    std::shared_ptr<Impl> impl_;
};

}  // namespace rt
