/*
 * Drives a display tree from its root: frame ticks, touches, wheel turns and drawing. A press is
 * hit-tested once and its target stored under the touch id; later phases look that record up
 * instead of testing again. Touch targets and enter-frame objects are held weakly and locked on
 * use. Before touch or wheel handlers run, the path from target to root is copied into owning
 * pointers, so a handler may change the tree while the walk goes on.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <set>

#include "runtime/display/Painter.h"
#include "runtime/display/WheelTarget.h"

namespace rt {

Stage::Stage(float width, float height, std::uint32_t color) : width_(width), height_(height), color_(color) {
    setStageBelow(this);
}

void Stage::advanceTime(std::int64_t ms) {
    if (enterFrameStale_) {
        // Cleared before dispatch, so a change made by a listener sets it again and the next frame
        // rebuilds the list.
        enterFrameStale_ = false;
        std::vector<std::shared_ptr<DisplayObject>> found;
        collectEnterFrame(found);
        enterFrame_.assign(found.begin(), found.end());
    }
    // By index: a listener that changes the tree only marks the list for the next frame.
    for (std::size_t i = 0; i < enterFrame_.size(); ++i) {
        auto o = enterFrame_[i].lock();
        // An object may have died or moved off this stage since the list was built.
        if (o && o->stage() == this) o->dispatchEnterFrame(ms);
    }
}

DisplayObject* Stage::hitTest(Point p) {
    if (!visible() || !touchable()) return nullptr;
    if (p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return nullptr;
    if (DisplayObject* hit = hitTestChildren(p)) return hit;
    return this;
}

void Stage::processTouch(int id, TouchPhase phase, float x, float y, std::int64_t timestamp) {
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began) {
        Touch t;
        t.id = id;
        t.phase = TouchPhase::Began;
        t.globalX = t.previousGlobalX = x;
        t.globalY = t.previousGlobalY = y;
        t.timestamp = timestamp;
        DisplayObject* hit = hitTest({x, y});
        // A press outside the stage, or on a hidden one, still gets a target.
        if (!hit) hit = this;
        t.target = hit->weak_from_this();
        touches_[id] = t;
        it = touches_.find(id);
    } else {
        if (it == touches_.end()) return;  // moves without a press (hover) are not touches
        Touch& t = it->second;
        t.previousGlobalX = t.globalX;
        t.previousGlobalY = t.globalY;
        t.globalX = x;
        t.globalY = y;
        t.timestamp = timestamp;
        t.phase = phase;
        // The record has its new timestamp by now, but a move to the same point sends no event.
        if (phase == TouchPhase::Moved && t.previousGlobalX == x && t.previousGlobalY == y) return;
    }

    std::vector<Touch> all;
    for (auto& [tid, t] : touches_) {
        Touch copy = t;
        if (tid != id) copy.phase = TouchPhase::Stationary;
        all.push_back(copy);
    }
    // Erased after the copy: the event still carries the ended touch, while activeTouches() no
    // longer counts it.
    if (phase == TouchPhase::Ended) touches_.erase(it);

    // Every object on the chains from the targets up to the root hears the event once,
    // nearest first; the chains are taken before anyone reacts.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    std::set<DisplayObject*> seen;
    // The changed touch's target first.
    std::stable_sort(all.begin(), all.end(), [&](const Touch& a, const Touch& b) {
        // True sorts above false, which puts the changed touch in front; the others stay in id
        // order.
        return (a.id == id) > (b.id == id);
    });
    for (auto& t : all) {
        auto target = t.target.lock();
        for (DisplayObject* o = target.get(); o; o = o->parent()) {
            // An object already seen had its ancestors added too, so the rest of this chain can be
            // skipped.
            if (!seen.insert(o).second) break;
            if (auto keep = o->self()) chain.push_back(std::move(keep));
        }
    }
    // Locked before the list is moved into the event; null if the target has died.
    auto target = all.front().target.lock();
    TouchEvent event(std::move(all), target.get());
    for (auto& o : chain) {
        if (!o->hasTouchListeners()) continue;
        event.setCurrentTarget(o.get());
        o->onTouch().dispatch(event);
        if (event.stopped()) break;
    }
}

bool Stage::processWheel(float x, float y, float dx, float dy) {
    if (dx == 0 && dy == 0) return false;
    DisplayObject* hit = hitTest({x, y});
    std::vector<std::shared_ptr<DisplayObject>> chain;  // kept alive while they react
    for (DisplayObject* o = hit; o; o = o->parent())
        if (auto keep = o->self()) chain.push_back(std::move(keep));
    for (auto& o : chain)
        if (auto* target = dynamic_cast<WheelTarget*>(o.get()); target && target->wheel(dx, dy)) return true;
    return false;
}

void Stage::draw(Painter& painter, const Matrix& toTarget) {
    if (!visible()) return;
    renderChildren(painter, Matrix::multiply(toTarget, transformationMatrix()), alpha(), BlendMode::Normal);
}

}  // namespace rt
