/*
 * Keeps a control's size and layout lazily up to date. Setters only mark it invalid; size queries,
 * bounds, hit tests and rendering call validate() first, which runs the subclass's draw() and then
 * applies explicit sizes over measured ones.
 */
#include "runtime/controls/Control.h"

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace rt {

Control::Control() = default;

float Control::actualWidth() {
    validate();
    return w_;
}

float Control::actualHeight() {
    validate();
    return h_;
}

void Control::setSize(float w, float h) {
    explicitW_ = w;
    explicitH_ = h;
    invalidate();
}

void Control::setExplicitWidth(std::optional<float> w) {
    explicitW_ = w;
    invalidate();
}

void Control::setExplicitHeight(std::optional<float> h) {
    explicitH_ = h;
    invalidate();
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    invalidate();
}

void Control::invalidate() {
    invalid_ = true;
    markChanged();  // laid out again when it is next drawn
}

void Control::validate() {
    // A draw() that asks for its own size comes back here and gets the size as it stands instead
    // of recursing.
    if (!invalid_ || drawing_) return;
    drawing_ = true;
    // Cleared before draw(), so an invalidate() made during the layout survives and causes another
    // one at the next validate.
    invalid_ = false;
    draw();
    // Covers a draw() that never calls setActualSize, such as the empty default.
    if (explicitW_) w_ = *explicitW_;
    if (explicitH_) h_ = *explicitH_;
    drawing_ = false;
}

void Control::setActualSize(float measuredW, float measuredH) {
    w_ = explicitW_ ? *explicitW_ : measuredW;
    h_ = explicitH_ ? *explicitH_ : measuredH;
}

bool Control::touchClaimedAbove(const DisplayObject* o, int touchId) {
    // Starts at the parent, so an object's own claim does not count.
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* c = dynamic_cast<const Control*>(p); c && c->claimsTouch(touchId)) return true;
    return false;
}

void Control::resize(DisplayObject& o, float w, float h) {
    if (auto* c = dynamic_cast<Control*>(&o)) {
        c->setSize(w, h);
    } else if (auto* q = dynamic_cast<Quad*>(&o)) {
        q->setSize(w, h);
    } else {
        o.setWidth(w);
        o.setHeight(h);
    }
}

Rectangle Control::getBounds(const DisplayObject* target) const {
    auto* self = const_cast<Control*>(this);
    self->validate();
    // A control without any size reports what its children cover.
    if (w_ == 0 && h_ == 0) return Sprite::getBounds(target);
    return getTransformationMatrix(target).transformRect({0, 0, w_, h_});
}

DisplayObject* Control::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    validate();
    if (clipRect() && !clipRect()->contains(local)) return nullptr;
    // Children come first and may be hit even outside the control's own rectangle.
    if (DisplayObject* hit = hitTestChildren(local)) return hit;
    return Rectangle{0, 0, w_, h_}.contains(local) ? this : nullptr;
}

void Control::render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) {
    validate();
    Sprite::render(painter, parentMatrix, parentAlpha, parentBlend);
}

bool Control::touchInside(Point global) {
    Stage* s = stage();
    if (!s) return false;
    // Asking the whole stage means an object lying over this control takes the hit.
    DisplayObject* hit = s->hitTest(global);
    for (DisplayObject* o = hit; o; o = o->parent())
        if (o == this) return true;
    return false;
}

}  // namespace rt
