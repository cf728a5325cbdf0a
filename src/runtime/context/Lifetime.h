#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenManager.h"

namespace rt {

// The life of one owner (a mediator, a view, a command): what the owner registers through
// it goes when the owner leaves, so none of its callbacks runs once it is gone.
// - Timers, tweens, delayed calls and connections made or held here are cancelled when
//   the life ends: they never run late.
// - A callback handed to something that outlives the owner (a dialog's buttons, a prompt)
//   is wrapped by bind(): after the end it does nothing and logs one line on "lifetime"
//   naming the callback and the owner.
// - What the owner puts up until it goes by itself (a pop-up, a floating text) is taken
//   down at the end by the clean-up given to putUp(), unless it went before.
// end() may run inside one of the owner's own callbacks. What the owner registers after
// the end belongs to a new life. A Lifetime ends itself when destroyed, dropping what is
// still put up without its clean-up: the owner is half gone by then.
class Lifetime {
public:
    explicit Lifetime(std::string owner = "an owner");
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // The name the late line gives the owner (for callbacks bound from now on too).
    void setOwner(std::string owner);
    const std::string& owner() const { return state_->owner; }
    void end();

    // `fn` (any signature returning void), bound to this life.
    template <class F>
    auto bind(F fn, std::string_view what = "a callback") const {
        return [s = state_, fn = std::move(fn), what = std::string(what)](auto&&... a) mutable {
            if (!s->alive) {
                late(*s, what);
                return;
            }
            fn(std::forward<decltype(a)>(a)...);
        };
    }

    // `takeDown` runs once: by the call returned, or at the end when that has not come
    // (before the end cancels tweens and timers, so a fade's own clean-up may be the call).
    std::function<void()> putUp(std::function<void()> takeDown);

    // Kept until the end, then disconnected or killed.
    void hold(Connection c);
    void hold(TweenHandle t);

    // The loop's and tween manager's calls, held by this life.
    template <class... A, class F>
    void connect(Signal<A...>& signal, F fn) {
        hold(signal.add(std::move(fn)));
    }
    void setTimeout(Loop& loop, std::int64_t ms, std::function<void()> fn);
    void setInterval(Loop& loop, std::int64_t ms, std::function<void()> fn);
    TweenHandle to(TweenManager& tweens, TweenTarget& target, double seconds, std::initializer_list<TweenProp> props,
                   TweenOptions options = {});
    TweenHandle delayedCall(TweenManager& tweens, std::string_view name, double seconds, std::function<void()> fn);

private:
    struct State {
        bool alive = true;
        std::string owner;
    };
    static void late(const State& s, const std::string& what);
    template <class T, class Live>
    static void keep(std::vector<T>& items, std::size_t& pruneAt, T item, Live live);

    std::shared_ptr<State> state_;
    std::vector<Connection> connections_;
    std::vector<TweenHandle> tweens_;
    std::vector<std::shared_ptr<std::function<void()>>> takeDowns_;
    std::size_t prune_ = 16, pruneTweens_ = 16, pruneTakeDowns_ = 16;
};

}  // namespace rt
