/*
 * Limits measuring, touch and drawing to an optional rectangle; with none set, each falls through
 * to what the container does for its children.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Painter.h"

namespace rt {

Rectangle Sprite::getBounds(const DisplayObject* target) const {
    Rectangle r = DisplayObjectContainer::getBounds(target);
    if (!clipRect_) return r;
    Rectangle clip = getTransformationMatrix(target).transformRect(*clipRect_);
    // Without children the clip alone gives the bounds, so an empty clipped sprite still has a
    // size.
    if (numChildren() == 0) return clip;
    return r.intersection(clip);
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    return hitTestChildren(local);
}

void Sprite::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    if (!clipRect_) {
        renderChildren(painter, m, alpha, blend);
        return;
    }
    // Every push needs its pop, or later siblings would be clipped too.
    painter.pushClip(m.transformRect(*clipRect_));
    renderChildren(painter, m, alpha, blend);
    painter.popClip();
}

}  // namespace rt
