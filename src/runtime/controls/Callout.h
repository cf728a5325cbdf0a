#pragma once
#include <functional>
#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/signal/Signal.h"

namespace rt {

// Where a callout sits relative to its origin; Any picks the side with the most room
// that fits (below, above, right, left in that order when several fit).
enum class CalloutDirection { Any, Up, Down, Left, Right };

// A pop-up pointing at an object: content on an optional background, with an arrow on
// the side that faces the origin. It closes on a touch that ends outside it (unless told
// not to) or when asked; either way it leaves the pop-up layer and signals close.
class Callout : public Control {
public:
    static std::shared_ptr<Callout> show(PopUpManager& popUps, DisplayObjectPtr content, DisplayObject& origin,
                                         CalloutDirection direction = CalloutDirection::Any, bool modal = true,
                                         PopUpManager::OverlayFactory overlay = nullptr);
    Callout();
    ~Callout() override;

    void setContent(DisplayObjectPtr content);
    DisplayObject* content() const { return content_.get(); }
    void setBackgroundSkin(DisplayObjectPtr s);
    // Arrows on the callout's top (callout below the origin), bottom, left and right.
    void setArrowSkins(DisplayObjectPtr top, DisplayObjectPtr bottom, DisplayObjectPtr left, DisplayObjectPtr right);
    float padding = 0;
    float gap = 0;  // between the arrow's tip and the origin

    void setOrigin(DisplayObject* origin);
    void setSupportedDirection(CalloutDirection d) { direction_ = d; }
    // The side chosen at the last placement (never Any after a placement).
    CalloutDirection placedDirection() const { return placed_; }
    // Puts the callout next to its origin, in its parent's coordinates.
    void positionRelativeToOrigin();

    bool closeOnTouchBeganOutside = false;
    bool closeOnTouchEndedOutside = true;
    void close();
    Signal<>& onClose() { return close_; }

protected:
    void draw() override;

private:
    void watchStage();
    DisplayObjectPtr content_, background_;
    DisplayObjectPtr arrows_[4];  // top, bottom, left, right
    std::weak_ptr<DisplayObject> origin_;
    CalloutDirection direction_ = CalloutDirection::Any, placed_ = CalloutDirection::Down;
    bool closed_ = false;
    Connection stageTouch_, added_, removed_;
    Signal<> close_;
};

}  // namespace rt
