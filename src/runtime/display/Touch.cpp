/*
 * Finds a touch by walking from its target up through the parents, and turns stage positions into
 * an object's own coordinates.
 */
#include "runtime/display/Touch.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    for (auto& t : touches_) {
        if (phase && t.phase != *phase) continue;
        // A target that is gone locks to null and matches nothing.
        auto target = t.target.lock();
        for (const DisplayObject* o = target.get(); o; o = o->parent())
            if (o == object) return &t;
    }
    return nullptr;
}

Point TouchEvent::location(const Touch& touch, const DisplayObject& space) {
    return space.globalToLocal(touch.global());
}

}  // namespace rt
