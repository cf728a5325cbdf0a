#include "runtime/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/log/Log.h"

namespace rt {
namespace {

constexpr std::size_t kKeptNames = 64;

std::int64_t toUs(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negative and NaN count as none
    return std::llround(std::min(seconds, 1e9) * 1e6);
}

Transition transitionOf(std::string_view name) {
    if (name.empty()) return Transitions::defaultTransition();
    if (auto t = Transitions::find(name)) return t;
    log("Wrong", "tween: unknown transition \"" + std::string(name) + "\", using easeoutexpo", kWrongPriority);
    return Transitions::defaultTransition();
}

}  // namespace

// Callbacks may kill tweens; the list is compacted only once nothing of it is in use.
struct TweenManager::DepthGuard {
    explicit DepthGuard(TweenManager& m) : m(m) { ++m.depth_; }
    ~DepthGuard() {
        if (--m.depth_ == 0 && m.dirty_) m.compact();
    }
    TweenManager& m;
};

TweenManager::TweenManager() = default;

TweenManager::TweenManager(Loop& loop) : loop_(&loop), lastNow_(loop.now()) {
    frame_ = loop.onEnterFrame([this](std::int64_t) { onFrame(); });
}

TweenManager::~TweenManager() {
    frame_.disconnect();
    for (auto& t : tweens_) std::erase(t->anchor->tweens, t.get());
}

TweenHandle TweenManager::to(TweenTarget& target, double seconds, std::initializer_list<TweenProp> props,
                             TweenOptions options) {
    auto t = std::make_shared<Tween>();
    for (const auto& p : props) t->props.push_back({p.prop, 0.0, p.to});
    t->ease = transitionOf(options.transitionName);
    t->delayUs = toUs(options.delaySec);
    t->durationUs = toUs(seconds);
    t->onUpdate = std::move(options.updateFn);
    t->onComplete = std::move(options.completeFn);
    return add(target.anchor(), std::move(t));
}

TweenHandle TweenManager::delayedCall(std::string_view name, double seconds, std::function<void()> fn) {
    auto t = std::make_shared<Tween>();
    t->ease = Transitions::defaultTransition();
    t->delayUs = toUs(seconds);
    t->onComplete = std::move(fn);
    return add(nameAnchor(name), std::move(t));
}

TweenHandle TweenManager::delayedCall(TweenTarget& owner, double seconds, std::function<void()> fn) {
    auto t = std::make_shared<Tween>();
    t->ease = Transitions::defaultTransition();
    t->delayUs = toUs(seconds);
    t->onComplete = std::move(fn);
    return add(owner.anchor(), std::move(t));
}

TweenHandle TweenManager::repeatCall(std::string_view name, double delay, int count, double seconds,
                                     std::function<void()> fn, std::string_view transition) {
    if (count <= 0) return {};
    auto t = std::make_shared<Tween>();
    t->ease = transitionOf(transition);
    t->delayUs = toUs(delay);
    t->durationUs = toUs(seconds);
    t->calls = count;
    t->onRepeat = std::move(fn);
    return add(nameAnchor(name), std::move(t));
}

TweenHandle TweenManager::add(const AnchorPtr& anchor, std::shared_ptr<Tween> t) {
    t->anchor = anchor;
    t->target = anchor->target;
    t->ownerDirty = &dirty_;
    anchor->tweens.push_back(t.get());
    tweens_.push_back(t);
    TweenHandle handle{std::weak_ptr<Tween>(t)};
    if (t->delayUs == 0) {
        DepthGuard guard(*this);
        if (t->durationUs == 0)
            advance(*t, 0);  // runs to its end now
        else
            begin(*t);  // starts now: reads its start values, replaces running tweens
    }
    if (!t->dead && loop_ && depth_ == 0) {
        // Made between frames: the coming frame's elapsed time began before this tween.
        const auto behindMs = std::max<std::int64_t>(0, loop_->now() - lastNow_);
        t->elapsedUs = -std::llround(static_cast<double>(behindMs) * 1000.0 * scale_);
    }
    return handle;
}

TweenManager::AnchorPtr& TweenManager::nameAnchor(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(std::string(name), std::make_shared<detail::TweenAnchor>()).first;
    return it->second;
}

const detail::TweenAnchor* TweenManager::findName(std::string_view name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second.get();
}

void TweenManager::pause(std::string_view name) {
    if (auto* a = findName(name))
        for (auto* t : a->tweens) t->paused = true;
}

void TweenManager::resume(std::string_view name) {
    if (auto* a = findName(name))
        for (auto* t : a->tweens) t->paused = false;
}

void TweenManager::cancel(std::string_view name) {
    if (auto* a = findName(name))
        for (auto* t : a->tweens) t->kill();
    if (depth_ == 0 && dirty_) compact();
}

void TweenManager::cancel(TweenTarget& target) {
    if (target.anchor_)
        for (auto* t : target.anchor_->tweens) t->kill();
    if (depth_ == 0 && dirty_) compact();
}

bool TweenManager::isActive(std::string_view name) const {
    auto* a = findName(name);
    return a && std::any_of(a->tweens.begin(), a->tweens.end(), [](const Tween* t) { return !t->dead; });
}

bool TweenManager::isActive(const TweenTarget& target) const {
    auto& a = target.anchor_;
    return a && std::any_of(a->tweens.begin(), a->tweens.end(), [](const Tween* t) { return !t->dead; });
}

void TweenManager::removeAll() {
    for (auto& t : tweens_) t->kill();
    if (depth_ == 0 && dirty_) compact();
}

std::size_t TweenManager::size() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) { return !t->dead; }));
}

void TweenManager::setTimeScale(double scale) {
    if (!(scale > 0.0)) scale = 0.0;  // negative and NaN freeze
    scale_ = std::min(scale, 1e6);
}

void TweenManager::onFrame() {
    const auto now = loop_->now();
    const auto dt = now - lastNow_;
    lastNow_ = now;
    update(dt);
}

void TweenManager::update(std::int64_t elapsedMs) {
    DepthGuard guard(*this);
    if (elapsedMs <= 0 || scale_ <= 0.0) return;
    const auto dUs = std::llround(std::min(static_cast<double>(elapsedMs) * 1000.0 * scale_, 1e15));
    const auto n = tweens_.size();  // tweens made meanwhile wait for the next update
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->dead && !t->paused) advance(*t, dUs);
    }
}

void TweenManager::advance(Tween& t, std::int64_t dUs) {
    t.elapsedUs += dUs;
    if (t.status == TweenStatus::NotStarted || t.status == TweenStatus::Delayed) {
        if (t.elapsedUs < t.delayUs) {
            t.status = TweenStatus::Delayed;
            return;
        }
        begin(t);
        if (t.dead) return;
    }
    render(t);
}

void TweenManager::begin(Tween& t) {
    t.status = TweenStatus::Started;
    TweenTarget* target = t.target;
    if (!target || t.props.empty()) return;
    std::erase_if(t.props, [&](Tween::Property& p) {
        if (target->getTweenProperty(p.prop, p.from)) return false;
        log("Wrong", "tween: target has no property " + std::to_string(static_cast<int>(p.prop)), kWrongPriority);
        return true;
    });
    // The replace rule: started tweens on this target lose the properties this one drives.
    for (Tween* other : t.anchor->tweens) {
        if (other == &t || other->dead || other->status != TweenStatus::Started || other->props.empty()) continue;
        std::erase_if(other->props, [&](const Tween::Property& op) {
            return std::any_of(t.props.begin(), t.props.end(), [&](const Tween::Property& p) { return p.prop == op.prop; });
        });
        if (other->props.empty() && other->calls == 0) other->kill();
    }
}

void TweenManager::render(Tween& t) {
    double p = t.durationUs > 0 ? static_cast<double>(t.elapsedUs - t.delayUs) / static_cast<double>(t.durationUs) : 1.0;
    p = std::clamp(p, 0.0, 1.0);
    const bool end = p >= 1.0;
    const double e = end ? 1.0 : t.ease(p);
    for (std::size_t i = 0; i < t.props.size(); ++i) {
        if (t.dead) return;  // also when a setter destroyed the target
        const auto& pr = t.props[i];
        t.target->setTweenProperty(pr.prop, end ? pr.to : pr.from + (pr.to - pr.from) * e);
    }
    if (t.calls > 0) {
        const int due = end ? t.calls : std::clamp(static_cast<int>(std::floor(e * t.calls + 1e-9)), 0, t.calls);
        while (t.callsDone < due && !t.dead) {
            ++t.callsDone;
            if (t.onRepeat) guarded(t.onRepeat);
        }
    }
    if (t.dead) return;
    if (t.onUpdate) {
        guarded(t.onUpdate);
        if (t.dead) return;
    }
    if (end) {
        t.kill();
        if (t.onComplete) guarded(t.onComplete);
    }
}

void TweenManager::compact() {
    dirty_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        if (!t->dead) return false;
        std::erase(t->anchor->tweens, t.get());
        return true;
    });
    // Names are few and come back (a battle's steps, effects, labels): their keys stay
    // unless an unusual number of names piles up.
    if (names_.size() > kKeptNames) std::erase_if(names_, [](const auto& kv) { return kv.second->tweens.empty(); });
}

}  // namespace rt
