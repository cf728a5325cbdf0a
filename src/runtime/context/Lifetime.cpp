/*
 * Ties an owner's callbacks, connections, tweens and clean-ups to one shared state. What is
 * registered passes through keep(), which sweeps out finished entries as a list grows. end() marks
 * the state dead, puts a fresh one in its place, and empties the lists in a fixed order:
 * clean-ups, tweens, connections.
 */
#include "runtime/context/Lifetime.h"

#include <algorithm>
#include <utility>

#include "runtime/log/Log.h"

namespace rt {

Lifetime::Lifetime(std::string owner) : state_(std::make_shared<State>()) { state_->owner = std::move(owner); }

Lifetime::~Lifetime() {
    takeDowns_.clear();
    end();
}

void Lifetime::setOwner(std::string owner) { state_->owner = std::move(owner); }

void Lifetime::end() {
    state_->alive = false;
    // Callbacks bound earlier still hold the old state and find it dead; the new one, with the
    // same owner name, serves whatever is bound next.
    state_ = std::make_shared<State>(State{true, state_->owner});
    // Moved out first: a cancelled tween or timer may make the owner register again.
    auto connections = std::move(connections_);
    auto tweens = std::move(tweens_);
    auto takeDowns = std::move(takeDowns_);
    connections_.clear();
    tweens_.clear();
    takeDowns_.clear();
    // Each slot is emptied before its clean-up runs, so the function putUp() returned does nothing
    // if the clean-up calls it.
    for (auto& d : takeDowns)
        if (auto fn = std::exchange(*d, nullptr)) fn();
    for (auto& t : tweens) t.kill();
    connections.clear();
}

void Lifetime::late(const State& s, const std::string& what) {
    log("lifetime", what + " came after " + s.owner + " had left: dropped", 5);
}

template <class T, class Live>
void Lifetime::keep(std::vector<T>& items, std::size_t& pruneAt, T item, Live live) {
    // A long-lived owner registers without end: those done are dropped now and then.
    if (items.size() >= pruneAt) {
        std::erase_if(items, [&](const T& x) { return !live(x); });
        // The next sweep waits until the list has doubled: 30 live entries put it at 60, while 5
        // live ones put it at the floor of 16.
        pruneAt = std::max<std::size_t>(16, items.size() * 2);
    }
    items.push_back(std::move(item));
}

std::function<void()> Lifetime::putUp(std::function<void()> takeDown) {
    auto slot = std::make_shared<std::function<void()>>(std::move(takeDown));
    // The list and the returned function share the slot; an empty one counts as finished and is
    // swept.
    keep(takeDowns_, pruneTakeDowns_, slot, [](const auto& d) { return bool(*d); });
    return [slot] {
        if (auto fn = std::exchange(*slot, nullptr)) fn();
    };
}

void Lifetime::hold(Connection c) {
    keep(connections_, prune_, std::move(c), [](const Connection& x) { return x.connected(); });
}

void Lifetime::hold(TweenHandle t) {
    keep(tweens_, pruneTweens_, std::move(t), [](const TweenHandle& x) { return x.active(); });
}

void Lifetime::setTimeout(Loop& loop, std::int64_t ms, std::function<void()> fn) {
    hold(loop.setTimeout(ms, std::move(fn)));
}

void Lifetime::setInterval(Loop& loop, std::int64_t ms, std::function<void()> fn) {
    hold(loop.setInterval(ms, std::move(fn)));
}

TweenHandle Lifetime::to(TweenManager& tweens, TweenTarget& target, double seconds,
                         std::initializer_list<TweenProp> props, TweenOptions options) {
    TweenHandle h = tweens.to(target, seconds, props, std::move(options));
    hold(h);
    return h;
}

TweenHandle Lifetime::delayedCall(TweenManager& tweens, std::string_view name, double seconds,
                                  std::function<void()> fn) {
    TweenHandle h = tweens.delayedCall(name, seconds, std::move(fn));
    hold(h);
    return h;
}

}  // namespace rt
