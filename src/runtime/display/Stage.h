#pragma once
#include <cstdint>
#include <map>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// Root of a display tree. Its coordinates are the tree's global coordinates.
// It routes touches, broadcasts enter-frame and tells observers (the mediator map) of
// every object entering or leaving it, before the object's own handlers run.
// It also keeps whether anything on it changed since it was last drawn.
class Stage : public DisplayObjectContainer {
public:
    Stage(float width, float height, std::uint32_t color = 0x000000);

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    void setStageSize(float w, float h) { assign(width_, w), assign(height_, h); }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { assign(color_, c); }

    // Whether anything on the stage changed since clearChanged(); true when new.
    bool hasChanged() const { return changed_; }
    void clearChanged() { changed_ = false; }

    Signal<DisplayObject&>& objectAdded() { return objectAdded_; }
    Signal<DisplayObject&>& objectRemoved() { return objectRemoved_; }

    // Enter-frame for every object on the stage that listens, with the frame's milliseconds,
    // in tree order. The listening objects are kept in a list found again only after an
    // object with listeners joins or leaves the stage, gets its listeners while on it, or
    // children on it change order; a still tree costs no walk.
    void advanceTime(std::int64_t ms);
    void enterFrameListChanged() { enterFrameStale_ = true; }

    // One touch change in stage coordinates. A touch that began is routed to the object
    // hit (the stage when nothing is) and stays with it until it ends. Other touches in
    // progress ride along as stationary.
    void processTouch(int id, TouchPhase phase, float x, float y, std::int64_t timestamp = 0);
    int activeTouches() const { return int(touches_.size()); }
    // A mouse wheel turn at a stage point, offered to the wheel targets under it, nearest
    // first. False when none took it.
    bool processWheel(float x, float y, float dx, float dy);

    // The stage answers for every point on it, so touches always have a target.
    DisplayObject* hitTest(Point p) override;
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }

    void draw(Painter& painter, const Matrix& toTarget);

private:
    friend class DisplayObject;  // markChanged() sets changed_
    float width_, height_;
    std::uint32_t color_;
    Signal<DisplayObject&> objectAdded_, objectRemoved_;
    std::map<int, Touch> touches_;
    bool changed_ = true;
    std::vector<std::weak_ptr<DisplayObject>> enterFrame_;
    bool enterFrameStale_ = true;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
