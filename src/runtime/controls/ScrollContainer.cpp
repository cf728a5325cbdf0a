/*
 * Children go into the inherited viewport, and each change invalidates the layout so that the
 * scroller measures their extent again.
 */
#include "runtime/controls/ScrollContainer.h"

#include <algorithm>

namespace rt {

DisplayObject* ScrollContainer::addContent(DisplayObjectPtr child) {
    invalidate();
    return viewport_->addChild(std::move(child));
}

DisplayObjectPtr ScrollContainer::removeContent(DisplayObject* child) {
    invalidate();
    return viewport_->removeChild(child);
}

Point ScrollContainer::measureContent(float, float) {
    // Starting from 0 means children wholly left of or above the origin don't enlarge the content.
    float r = 0, b = 0;
    for (auto& c : viewport_->children()) {
        Rectangle bounds = c->getBounds(viewport_.get());
        r = std::max(r, bounds.right());
        b = std::max(b, bounds.bottom());
    }
    return {r, b};
}

}  // namespace rt
