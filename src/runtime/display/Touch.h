#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the mouse) in stage coordinates. A touch keeps the target it began on
// until it ends, wherever it moves.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float globalX = 0, globalY = 0;
    float previousGlobalX = 0, previousGlobalY = 0;
    std::int64_t timestamp = 0;
    std::weak_ptr<DisplayObject> target;

    Point global() const { return {globalX, globalY}; }
};

// Bubbles from the target up to the stage; a listener may stop it.
class TouchEvent {
public:
    TouchEvent(std::vector<Touch> touches, DisplayObject* target) : touches_(std::move(touches)), target_(target) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch of `phase` whose target is `object` or inside it; null if none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const;
    // Touch position in `space`'s local coordinates.
    static Point location(const Touch& touch, const DisplayObject& space);

    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return current_; }
    void setCurrentTarget(DisplayObject* o) { current_ = o; }
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    std::vector<Touch> touches_;
    DisplayObject* target_;
    DisplayObject* current_ = nullptr;
    bool stopped_ = false;
};

}  // namespace rt
