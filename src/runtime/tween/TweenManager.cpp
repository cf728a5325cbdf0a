#include "runtime/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/log/Log.h"

namespace rt {
namespace {

constexpr std::size_t kKeptNames = 64;
// How far ahead update() asks for a tween's target: about one memory latency of work.
constexpr std::size_t kTargetLookAhead = 8;
// The most common curve, whose value is its progress: no call for it.
const Transition kLinear = Transitions::linear();

// std::llround, without its library call for the usual whole numbers (milliseconds at
// scale 1). Only for values well inside the int64 range.
std::int64_t roundUs(double us) {
    const auto whole = static_cast<std::int64_t>(us);
    return static_cast<double>(whole) == us ? whole : std::llround(us);
}

std::int64_t toUs(double seconds) {
    if (!(seconds > 0.0)) return 0;  // negative and NaN count as none
    return roundUs(std::min(seconds, 1e9) * 1e6);
}

// A frame's callbacks, after its properties are set: repeated calls due, onUpdate, and
// at the end onComplete.
[[gnu::noinline]] void finishFrame(detail::TweenBook& book, Tween& t, double e, bool end) {
    if (t.calls > 0) {
        const int due = end ? t.calls : std::clamp(static_cast<int>(std::floor(e * t.calls + 1e-9)), 0, t.calls);
        while (t.callsDone < due && !t.dead) {
            ++t.callsDone;
            if (auto& f = book.coldOf(t).onRepeat) guarded(f);
        }
    }
    if (t.dead) return;
    if (t.hasUpdate) {
        guarded(book.coldOf(t).onUpdate);
        if (t.dead) return;
    }
    if (end) {
        book.kill(t);
        if (auto& f = book.coldOf(t).onComplete) guarded(f);
    }
}

Transition transitionOf(std::string_view name) {
    if (name.empty()) return Transitions::defaultTransition();
    if (auto t = Transitions::find(name)) return t;
    log("Wrong", "tween: unknown transition \"" + std::string(name) + "\", using easeoutexpo", kWrongPriority);
    return Transitions::defaultTransition();
}

}  // namespace

// Callbacks may kill tweens; the manager settles only once nothing of it is in use.
// Tweens made meanwhile wait in `pending`, so the live array never moves under a callback.
struct TweenManager::DepthGuard {
    explicit DepthGuard(TweenManager& m) : m(m) { ++m.depth_; }
    ~DepthGuard() {
        if (--m.depth_ == 0) m.settle();
    }
    TweenManager& m;
};

template <class F>
void TweenManager::forEachOn(const detail::TweenAnchor* a, F&& f) const {
    if (!a) return;
    // A target may carry tweens of several managers: each acts on its own only.
    for (const auto& e : a->tweens)
        if (e.book == book_.get())
            if (Tween* t = e.book->find(e.id)) f(*t);
}

TweenManager::TweenManager() = default;

TweenManager::TweenManager(Loop& loop) : loop_(&loop), lastNow_(loop.now()) {
    frame_ = loop.onEnterFrame([this](std::int64_t) { onFrame(); }, [this] { return msUntilWork(); });
}

TweenManager::~TweenManager() {
    frame_.disconnect();
    auto* book = book_.get();
    // Every tween not yet let go of holds its anchor in its cold part.
    for (auto& c : book->cold)
        if (c.anchor)
            std::erase_if(c.anchor->tweens, [book](const detail::TweenAnchor::Entry& e) { return e.book == book; });
}

TweenHandle TweenManager::to(TweenTarget& target, double seconds, std::initializer_list<TweenProp> props,
                             TweenOptions options) {
    Tween t;
    Tween::Cold c;
    for (const auto& p : props) t.props.push_back(p.prop, p.to);
    t.ease = transitionOf(options.transitionName);
    t.delayUs = toUs(options.delaySec);
    t.durationUs = toUs(seconds);
    c.onUpdate = std::move(options.updateFn);
    c.onComplete = std::move(options.completeFn);
    return add(target.anchor(), std::move(t), std::move(c));
}

TweenHandle TweenManager::delayedCall(std::string_view name, double seconds, std::function<void()> fn) {
    Tween t;
    Tween::Cold c;
    t.ease = Transitions::defaultTransition();
    t.delayUs = toUs(seconds);
    c.onComplete = std::move(fn);
    return add(nameAnchor(name), std::move(t), std::move(c));
}

TweenHandle TweenManager::delayedCall(TweenTarget& owner, double seconds, std::function<void()> fn) {
    Tween t;
    Tween::Cold c;
    t.ease = Transitions::defaultTransition();
    t.delayUs = toUs(seconds);
    c.onComplete = std::move(fn);
    return add(owner.anchor(), std::move(t), std::move(c));
}

TweenHandle TweenManager::repeatCall(std::string_view name, double delay, int count, double seconds,
                                     std::function<void()> fn, std::string_view transition) {
    if (count <= 0) return {};
    Tween t;
    Tween::Cold c;
    t.ease = transitionOf(transition);
    t.delayUs = toUs(delay);
    t.durationUs = toUs(seconds);
    t.calls = count;
    c.onRepeat = std::move(fn);
    return add(nameAnchor(name), std::move(t), std::move(c));
}

TweenHandle TweenManager::add(const AnchorPtr& anchor, Tween tween, Tween::Cold cold) {
    const auto id = nextId_++;
    tween.id = id;
    tween.target = anchor->target;
    tween.hasUpdate = static_cast<bool>(cold.onUpdate);
    cold.anchor = anchor;
    tween.cold = book_->takeCold(std::move(cold));
    anchor->tweens.push_back({book_.get(), id});
    const bool between = depth_ == 0;
    if (between)
        book_->live.push_back(std::move(tween));
    else
        book_->pending.push_back(std::move(tween));
    TweenHandle handle{book_, id};
    {
        // Stays put while it runs: callbacks below add to the `pending` deque only.
        Tween& t = between ? book_->live.back() : book_->pending.back();
        if (t.delayUs == 0) {
            DepthGuard guard(*this);
            if (t.durationUs == 0)
                advance(t, 0);  // runs to its end now
            else
                begin(t);  // starts now: reads its start values, replaces running tweens
        }
    }
    Tween* t = book_->find(id);  // the guard may have settled: the array may have moved
    if (t && !t->dead && loop_ && between) {
        // Made between frames: the coming frame's elapsed time began before this tween.
        const auto behindMs = std::max<std::int64_t>(0, loop_->now() - lastNow_);
        t->elapsedUs = -roundUs(static_cast<double>(behindMs) * 1000.0 * scale_);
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
    forEachOn(findName(name), [](Tween& t) { t.paused = true; });
}

void TweenManager::resume(std::string_view name) {
    forEachOn(findName(name), [](Tween& t) { t.paused = false; });
}

void TweenManager::cancel(std::string_view name) {
    forEachOn(findName(name), [this](Tween& t) { book_->kill(t); });
    if (depth_ == 0) settle();
}

void TweenManager::cancel(TweenTarget& target) {
    forEachOn(target.anchor_.get(), [this](Tween& t) { book_->kill(t); });
    if (depth_ == 0) settle();
}

bool TweenManager::isActive(std::string_view name) const {
    bool any = false;
    forEachOn(findName(name), [&](const Tween& t) { any = any || !t.dead; });
    return any;
}

bool TweenManager::isActive(const TweenTarget& target) const {
    bool any = false;
    forEachOn(target.anchor_.get(), [&](const Tween& t) { any = any || !t.dead; });
    return any;
}

void TweenManager::removeAll() {
    book_->forEach([this](Tween& t) { book_->kill(t); });
    if (depth_ == 0) settle();
}

std::size_t TweenManager::size() const {
    std::size_t n = 0;
    book_->forEach([&n](const Tween& t) { n += t.dead ? 0 : 1; });
    return n;
}

void TweenManager::setTimeScale(double scale) {
    if (!(scale > 0.0)) scale = 0.0;  // negative and NaN freeze
    scale_ = std::min(scale, 1e6);
}

std::int64_t TweenManager::msUntilWork() const {
    const auto& b = *book_;
    if (!b.pending.empty()) return 0;
    if (scale_ <= 0.0) return -1;
    std::int64_t soonestUs = -1;
    for (const auto& t : b.live) {
        if (t.dead || t.paused) continue;
        if (t.status == TweenStatus::Started) return 0;
        const auto leftUs = t.delayUs - t.elapsedUs;
        if (leftUs <= 0) return 0;
        if (soonestUs < 0 || leftUs < soonestUs) soonestUs = leftUs;
    }
    if (soonestUs < 0) return -1;
    // Whole milliseconds of this manager's time, rounded down, then back to real time:
    // at worst a turn early, never late.
    const auto ms = static_cast<std::int64_t>(std::floor(static_cast<double>(soonestUs) / 1000.0 / scale_));
    // A tween made between frames counts from the last frame: so does the hint.
    const auto since = loop_ ? std::max<std::int64_t>(0, loop_->now() - lastNow_) : 0;
    return std::max<std::int64_t>(0, ms - since);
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
    const auto dUs = roundUs(std::min(static_cast<double>(elapsedMs) * 1000.0 * scale_, 1e15));
    auto& live = book_->live;  // tweens made meanwhile wait in `pending` for the next update
    for (std::size_t i = 0, n = live.size(); i < n; ++i) {
        // The array is walked in order, its targets lie anywhere: ask for a target a few
        // tweens ahead so its cache line is on its way when that tween writes it, and
        // for the tweens beyond that, whose target is asked for next.
        if (i + 2 * kTargetLookAhead < n) {
            const char* later = reinterpret_cast<const char*>(&live[i + 2 * kTargetLookAhead]);
            __builtin_prefetch(later);
            __builtin_prefetch(later + 64);
        }
        if (i + kTargetLookAhead < n) {
            const Tween& ahead = live[i + kTargetLookAhead];
            if (!ahead.dead && ahead.target) __builtin_prefetch(ahead.target, 1);
        }
        Tween& t = live[i];
        if (!t.dead && !t.paused) advance(t, dUs);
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
    t.props.eraseIf([&](Prop p, Tween::Span& span) {
        if (target->getTweenProperty(p, span.from)) return false;
        log("Wrong", "tween: target has no property " + std::to_string(static_cast<int>(p)), kWrongPriority);
        return true;
    });
    // The replace rule: started tweens on this target lose the properties this one drives.
    forEachOn(book_->coldOf(t).anchor.get(), [&](Tween& other) {
        if (&other == &t || other.dead || other.status != TweenStatus::Started || other.props.empty()) return;
        other.props.eraseIf([&](Prop op, const Tween::Span&) { return t.props.has(op); });
        if (other.props.empty() && other.calls == 0) book_->kill(other);
    });
}

void TweenManager::render(Tween& t) {
    double p = t.durationUs > 0 ? static_cast<double>(t.elapsedUs - t.delayUs) / static_cast<double>(t.durationUs) : 1.0;
    p = std::clamp(p, 0.0, 1.0);
    const bool end = p >= 1.0;
    const double e = end ? 1.0 : t.ease == kLinear ? p : t.ease(p);
    for (std::size_t i = 0; i < t.props.size(); ++i) {
        if (t.dead) return;  // also when a setter destroyed the target
        const auto& sp = t.props.span(i);
        t.target->setTweenProperty(t.props.prop(i), end ? sp.to : sp.from + (sp.to - sp.from) * e);
    }
    // Most frames of most tweens end here: the rest is kept out of this path.
    if (t.calls > 0 || t.hasUpdate || end) finishFrame(*book_, t, e, end);
}

void TweenManager::settle() {
    auto& b = *book_;
    // Letting go of callbacks runs destructors of what they hold, which may make or kill
    // tweens: those wait as during an update and are settled in the next round.
    ++depth_;
    for (;;) {
        if (!b.pending.empty()) {
            for (auto& t : b.pending) b.live.push_back(std::move(t));
            b.pending.clear();
        }
        if (b.graves.empty()) break;
        // By index and cleared after, so the array keeps its room: a release may add graves.
        for (std::size_t i = 0; i < b.graves.size(); ++i) {
            const auto g = b.graves[i];
            std::erase(b.cold[g.cold].anchor->tweens, detail::TweenAnchor::Entry{&b, g.id});
            b.releaseCold(g.cold);
        }
        b.deadKept += b.graves.size();
        b.graves.clear();
    }
    --depth_;
    if (b.deadKept > 0 && b.deadKept * 4 >= b.live.size()) {
        std::erase_if(b.live, [](const Tween& t) { return t.dead; });
        b.deadKept = 0;
    }
    // Names are few and come back (a battle's steps, effects, labels): their keys stay
    // unless an unusual number of names piles up.
    if (names_.size() > kKeptNames) std::erase_if(names_, [](const auto& kv) { return kv.second->tweens.empty(); });
}

}  // namespace rt
