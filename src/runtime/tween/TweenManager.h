#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"
#include "runtime/tween/TweenHandle.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

struct TweenProp {
    Prop prop;
    double to;
};

// Chained: TweenOptions().delay(1).transition("linear").onComplete(fn).
struct TweenOptions {
    double delaySec = 0;         // seconds before the tween starts
    std::string transitionName;  // a name of Transitions; empty: ease-out exponential
    std::function<void()> updateFn;
    std::function<void()> completeFn;

    TweenOptions& delay(double seconds) {
        delaySec = seconds;
        return *this;
    }
    TweenOptions& transition(std::string_view name) {
        transitionName = name;
        return *this;
    }
    TweenOptions& onUpdate(std::function<void()> fn) {
        updateFn = std::move(fn);
        return *this;
    }
    TweenOptions& onComplete(std::function<void()> fn) {
        completeFn = std::move(fn);
        return *this;
    }
};

// Owns every tween and delayed call of the app and moves them on with one global time
// scale (0 freezes every delay and tween; timers of the loop keep running).
//
// Rules:
// - A tween reads its start values when it starts: when it is made if it has no delay,
//   else when its delay is over.
// - When a tween starts, it takes its properties away from any started tween on the same
//   target; a tween left with no property is killed without its onComplete.
// - A delayed call lives under a name (pause, resume, cancel by name; several may share
//   one name) or under a target (dies with it). A call with no delay (and no duration)
//   runs at once, inside the call that makes it.
// - Callbacks run guarded: an exception is logged on "Wrong" and the others go on.
//   They may make, kill or pause tweens and destroy targets; not the manager itself.
// - Tweens made during an update first move at the next update.
// - Several managers may drive one target, each on its own time scale; pausing,
//   cancelling and asking act on the manager's own tweens only.
class TweenManager {
public:
    // Moved on only by update().
    TweenManager();
    // Moved on in the loop's update phase (so before the frame is drawn), by the loop
    // clock's elapsed time. A tween made between two frames counts its time from when it
    // was made.
    explicit TweenManager(Loop& loop);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the properties of `target` to the given values over `seconds`.
    TweenHandle to(TweenTarget& target, double seconds, std::initializer_list<TweenProp> props,
                   TweenOptions options = {});
    // Calls fn after `seconds`, under `name`.
    TweenHandle delayedCall(std::string_view name, double seconds, std::function<void()> fn);
    // Calls fn after `seconds` unless `owner` is destroyed or its tweens cancelled first.
    TweenHandle delayedCall(TweenTarget& owner, double seconds, std::function<void()> fn);
    // After `delay` seconds, makes `count` calls spread over `seconds` by the transition:
    // call k (1..count) runs when the eased progress reaches k / count.
    TweenHandle repeatCall(std::string_view name, double delay, int count, double seconds, std::function<void()> fn,
                           std::string_view transition = "linear");

    // Pause and resume act on what is under the name at that moment; a call made under
    // the name later runs normally.
    void pause(std::string_view name);
    void resume(std::string_view name);
    // Kills every tween and delayed call under the name; their callbacks do not run.
    void cancel(std::string_view name);
    // Kills every tween and delayed call on the target.
    void cancel(TweenTarget& target);
    // Whether something not yet done (paused or not) is under the name or on the target.
    bool isActive(std::string_view name) const;
    bool isActive(const TweenTarget& target) const;
    // Kills everything; the time scale stays as it is.
    void removeAll();
    std::size_t size() const;

    void setTimeScale(double scale);
    double timeScale() const { return scale_; }

    // Moves every tween on by `elapsedMs` of real time (times the time scale).
    void update(std::int64_t elapsedMs);
    // Real milliseconds that updates will only count down delays (0: the next one moves a
    // tween or makes a call; -1: nothing waits, or time is frozen). Never later than the
    // first call: it may be early by a millisecond of rounding.
    std::int64_t msUntilWork() const;

private:
    using AnchorPtr = std::shared_ptr<detail::TweenAnchor>;
    struct DepthGuard;

    TweenHandle add(const AnchorPtr& anchor, Tween t, Tween::Cold cold);
    AnchorPtr& nameAnchor(std::string_view name);
    const detail::TweenAnchor* findName(std::string_view name) const;
    void advance(Tween& t, std::int64_t dUs);
    void begin(Tween& t);
    void render(Tween& t);
    // Between updates and callbacks: merges the pending tweens, lets go of finished ones.
    void settle();
    void onFrame();
    template <class F>
    void forEachOn(const detail::TweenAnchor* a, F&& f) const;

    // By value, in creation order; shared only so handles can see it is gone.
    std::shared_ptr<detail::TweenBook> book_ = std::make_shared<detail::TweenBook>();
    std::uint64_t nextId_ = 1;
    std::map<std::string, AnchorPtr, std::less<>> names_;
    double scale_ = 1.0;
    int depth_ = 0;       // inside an update or a callback: nothing settles
    Loop* loop_ = nullptr;
    std::int64_t lastNow_ = 0;
    Connection frame_;
};

}  // namespace rt
