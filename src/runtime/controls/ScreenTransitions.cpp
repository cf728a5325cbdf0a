/*
 * Both managers install a callback on the navigator and animate from its frame signal, adding up
 * milliseconds until the duration is reached and then calling done. That call makes the navigator
 * drop the old screen, so each path through run() leads to it unless a later run or the destructor
 * cuts the animation short. The sliding manager also keeps a history of ids to choose its
 * direction.
 */
#include "runtime/controls/ScreenTransitions.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace rt {

namespace {
// Cubic ease-out, fast at first: halfway through the time, 0.5 gives 0.875.
double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
}  // namespace

ScreenFadeTransitionManager::ScreenFadeTransitionManager(ScreenNavigator& nav, double seconds)
    : duration(seconds), nav_(nav) {
    nav_.setTransition([this](DisplayObject* from, DisplayObject* to, std::function<void()> done) {
        run(from, to, std::move(done));
    });
}

// The installed callback captures this, so it has to go with the manager.
ScreenFadeTransitionManager::~ScreenFadeTransitionManager() { nav_.setTransition(nullptr); }

void ScreenFadeTransitionManager::run(DisplayObject* from, DisplayObject* to, std::function<void()> done) {
    frame_.disconnect();
    if (duration <= 0 || (!from && !to)) {
        done();
        return;
    }
    DisplayObject* target = to ? to : from;
    const bool in = to != nullptr;
    target->setAlpha(in ? 0 : 1);
    // The handler's captures are const, so the running time sits behind a pointer.
    auto elapsed = std::make_shared<double>(0);
    frame_ = nav_.onEnterFrame().add([this, target, in, elapsed, done](std::int64_t ms) {
        *elapsed += double(ms) / 1000.0;
        const double t = std::min(1.0, *elapsed / duration);
        target->setAlpha(float(in ? easeOut(t) : 1 - easeOut(t)));
        if (t >= 1) {
            // Disconnected before done(), whose listeners may start another transition and store a
            // new connection in frame_.
            frame_.disconnect();
            done();
        }
    });
}

ScreenSlidingStackTransitionManager::ScreenSlidingStackTransitionManager(ScreenNavigator& nav, double seconds)
    : duration(seconds), nav_(nav) {
    nav_.setTransition([this](DisplayObject* from, DisplayObject* to, std::function<void()> done) {
        run(from, to, std::move(done));
    });
}

ScreenSlidingStackTransitionManager::~ScreenSlidingStackTransitionManager() {
    restore();
    nav_.setTransition(nullptr);
}

void ScreenSlidingStackTransitionManager::restore() {
    frame_.disconnect();
    // A transition cut short leaves its screens where they belong.
    if (auto f = from_.lock()) f->setX(fromX_);
    // The screens are held weakly, so one destroyed during the slide is passed over.
    if (auto t = to_.lock()) t->setX(toX_);
    from_.reset();
    to_.reset();
}

void ScreenSlidingStackTransitionManager::run(DisplayObject* from, DisplayObject* to, std::function<void()> done) {
    // Comes before the x positions are read below, or a slide cut short would record a halfway
    // position as home.
    restore();
    const std::string id = nav_.activeScreenID();
    bool pop = false;
    // Showing a, b, c leaves the stack at a, b. Showing a again finds it, cuts the stack from
    // there to empty and doesn't push c.
    auto it = std::find(stack_.begin(), stack_.end(), id);
    if (it != stack_.end()) {
        pop = true;
        stack_.erase(it, stack_.end());
    }
    if (!previousId_.empty() && !pop) stack_.push_back(previousId_);
    previousId_ = id;
    // The history is already updated here, so it stays right even when nothing slides.
    if (duration <= 0 || !from || !to) {
        done();
        return;
    }
    from_ = from->weak_from_this(), to_ = to->weak_from_this();
    fromX_ = from->x(), toX_ = to->x();
    const float w = nav_.actualWidth() > 0 ? nav_.actualWidth() : 720;
    const float dir = pop ? 1.f : -1.f;  // where the old screen goes
    // For a push over width 400 the new screen starts 400 to the right; at k = 0.875 it is 50 from
    // home and the old one is 350 to the left.
    to->setX(toX_ - dir * w);
    auto elapsed = std::make_shared<double>(0);
    frame_ = nav_.onEnterFrame().add([this, w, dir, elapsed, done](std::int64_t ms) {
        *elapsed += double(ms) / 1000.0;
        const double t = std::min(1.0, *elapsed / duration);
        const float k = float(easeOut(t));
        if (auto f = from_.lock()) f->setX(fromX_ + dir * w * k);
        if (auto t = to_.lock()) t->setX(toX_ - dir * w * (1 - k));
        if (t >= 1) {
            // Puts the old screen back at its own x before done() lets the navigator remove it,
            // ready for another showing.
            restore();
            done();
        }
    });
}

}  // namespace rt
