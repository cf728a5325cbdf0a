#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/controls/Control.h"
#include "runtime/signal/Signal.h"

namespace rt {

enum class AutoSizeMode { Stage, Content };

// Screens registered under ids, one shown at a time. Showing a screen adds it before the
// old one leaves, so both are on the stage while a transition runs; without a
// transition the old one leaves at once. Showing during a transition finishes it first.
class ScreenNavigator : public Control {
public:
    // Moves from `from` (may be null) to `to` (may be null) and calls `done` when finished.
    using Transition = std::function<void(DisplayObject* from, DisplayObject* to, std::function<void()> done)>;

    ScreenNavigator();
    ~ScreenNavigator() override;

    // Only what a screen shows takes touches: a navigator's empty area (an empty menu
    // layer over the content, for one) lets them through to what lies below.
    DisplayObject* hitTest(Point local) override;

    // A screen is a display object kept for the navigator's life, or made by a factory
    // each time it is shown.
    void addScreen(const std::string& id, DisplayObjectPtr screen);
    void addScreenFactory(const std::string& id, std::function<DisplayObjectPtr()> factory);
    void removeScreen(const std::string& id);
    bool hasScreen(const std::string& id) const { return screens_.count(id) > 0; }
    // The kept display object of a screen (null for factory screens and unknown ids).
    DisplayObject* getScreen(const std::string& id) const;
    std::vector<std::string> screenIds() const;

    // Null when the id is not registered (nothing changes then).
    DisplayObject* showScreen(const std::string& id);
    void clearScreen();
    const std::string& activeScreenID() const { return activeId_; }
    DisplayObject* activeScreen() const { return active_.get(); }
    bool isTransitioning() const { return transitioning_; }

    void setTransition(Transition t) { transition_ = std::move(t); }
    AutoSizeMode autoSizeMode() const { return autoSize_; }
    void setAutoSizeMode(AutoSizeMode m);

    Signal<>& onChange() { return change_; }
    Signal<>& onTransitionStart() { return transitionStart_; }
    Signal<>& onTransitionComplete() { return transitionComplete_; }

protected:
    void draw() override;

private:
    struct Item {
        DisplayObjectPtr screen;
        std::function<DisplayObjectPtr()> factory;
    };
    void startTransition(DisplayObjectPtr from);
    void finishTransition();

    std::map<std::string, Item> screens_;
    std::string activeId_;
    DisplayObjectPtr active_, leaving_;
    Transition transition_;
    bool transitioning_ = false;
    std::uint64_t transitionId_ = 0;
    std::function<void()> pendingFinish_;
    AutoSizeMode autoSize_ = AutoSizeMode::Stage;
    Signal<> change_, transitionStart_, transitionComplete_;
};

}  // namespace rt
