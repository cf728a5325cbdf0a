#pragma once
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "runtime/controls/ScreenNavigator.h"

namespace rt {

// Transitions for a navigator, run on its frames (so on the stage). Each installs itself
// as the navigator's transition and must outlive it or be destroyed first.

// The new screen fades in over the old one (or the old one fades out when cleared).
class ScreenFadeTransitionManager {
public:
    explicit ScreenFadeTransitionManager(ScreenNavigator& nav, double seconds = 0.25);
    ~ScreenFadeTransitionManager();
    double duration = 0.25;

private:
    void run(DisplayObject* from, DisplayObject* to, std::function<void()> done);
    ScreenNavigator& nav_;
    Connection frame_;
};

// A stack of screens: a screen not in the stack is pushed and slides in from the right
// while the old one leaves to the left; showing one already in the stack pops back to
// it, sliding the other way. clearStack forgets the history.
class ScreenSlidingStackTransitionManager {
public:
    explicit ScreenSlidingStackTransitionManager(ScreenNavigator& nav, double seconds = 0.25);
    ~ScreenSlidingStackTransitionManager();
    double duration = 0.25;
    void clearStack() { stack_.clear(); }
    const std::vector<std::string>& stack() const { return stack_; }

private:
    void run(DisplayObject* from, DisplayObject* to, std::function<void()> done);
    void restore();
    ScreenNavigator& nav_;
    Connection frame_;
    std::vector<std::string> stack_;
    std::string previousId_;
    std::weak_ptr<DisplayObject> from_, to_;
    float fromX_ = 0, toX_ = 0;
};

}  // namespace rt
