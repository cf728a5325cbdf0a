/*
 * Implements the placement, events and tween access that objects in a display tree share. Setters
 * compare, store, then mark the stage as changed; those that affect placement also shift or drop
 * the cached local matrix. Bounds and coordinate conversions multiply these local matrices up the
 * parent chain. The stage is told whenever the set of enter-frame listeners on it may have
 * changed.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

struct DisplayObject::Events {
    Signal<> added, removed, addedToStage, removedFromStage;
    Signal<std::int64_t> enterFrame;
    Signal<TouchEvent&> touch;
    std::string name;
};

namespace {
std::int64_t objectsAlive = 0;  // one thread
}  // namespace

DisplayObject::DisplayObject() { ++objectsAlive; }
DisplayObject::~DisplayObject() { --objectsAlive; }

std::int64_t DisplayObject::alive() { return objectsAlive; }

// The block is never replaced once made, so references to its signals stay valid as long as the
// object. Code that only dispatches or counts listeners tests events_ directly, to avoid
// allocating.
DisplayObject::Events& DisplayObject::events() {
    if (!events_) events_ = std::make_unique<Events>();
    return *events_;
}
const std::string& DisplayObject::name() const {
    // The getter returns a reference, so unnamed objects need a string that outlives the call.
    static const std::string none;
    return events_ ? events_->name : none;
}
void DisplayObject::setName(std::string n) {
    // Clearing a name that was never set must not allocate the block.
    if (n.empty() && !events_) return;
    events().name = std::move(n);
}

Signal<>& DisplayObject::onAdded() { return events().added; }
Signal<>& DisplayObject::onRemoved() { return events().removed; }
Signal<>& DisplayObject::onAddedToStage() { return events().addedToStage; }
Signal<>& DisplayObject::onRemovedFromStage() { return events().removedFromStage; }
Signal<std::int64_t>& DisplayObject::onEnterFrame() {
    // Off stage there is nobody to tell; dispatchAddedToStage() reports the listener when the
    // object joins one.
    if (Stage* s = stage()) s->enterFrameListChanged();  // a listener may be joining
    return events().enterFrame;
}
Signal<TouchEvent&>& DisplayObject::onTouch() { return events().touch; }
void DisplayObject::dispatchEnterFrame(std::int64_t ms) {
    if (events_) events_->enterFrame.dispatch(ms);
}
bool DisplayObject::hasEnterFrameListeners() const { return events_ && events_->enterFrame.numListeners() > 0; }
bool DisplayObject::hasTouchListeners() const { return events_ && events_->touch.numListeners() > 0; }

// 3 pi / 2 is stored as about -pi / 2, the same direction. Exactly pi or -pi stays as given.
void DisplayObject::setRotation(float radians) {
    // Keep within -pi..pi so repeated spins stay precise.
    constexpr float pi = std::numbers::pi_v<float>;
    while (radians < -pi) radians += 2 * pi;
    while (radians > pi) radians -= 2 * pi;
    place(rotation_, radians);
}

// Clamping comes before the comparison, so a tween overshooting to 1.2 stores 1 and marks nothing
// further while it stays above 1.
void DisplayObject::setAlpha(float v) { assign(alpha_, std::clamp(v, 0.f, 1.f)); }

void DisplayObject::markChanged() {
    if (stage_) stage_->changed_ = true;
}

float DisplayObject::width() { return getBounds(parent_).width; }
float DisplayObject::height() { return getBounds(parent_).height; }

// Measures the width at scale 1, then derives the scale from it: an unrotated object 50 wide at
// scale 2 measures 50, so setWidth(200) gives scale 4. The trial scale is written directly, so
// measuring does not mark the stage. A measured width of zero leaves the scale alone.
void DisplayObject::setWidth(float w) {
    // Scale relative to the unscaled size, as rotation makes the bounds differ from it.
    const float sx = scaleX_;
    scaleX_ = 1;
    matrixValid_ = false;
    const float actual = width();
    scaleX_ = sx;
    // width() has just cached a matrix made with the trial scale. It must be dropped here, because
    // place() leaves the cache alone when the new scale equals the old one.
    matrixValid_ = false;
    if (actual != 0) place(scaleX_, w / actual);
}

// Works as setWidth() does, on the other axis; scaleX stays in force while measuring.
void DisplayObject::setHeight(float h) {
    const float sy = scaleY_;
    scaleY_ = 1;
    matrixValid_ = false;
    const float actual = height();
    scaleY_ = sy;
    matrixValid_ = false;
    if (actual != 0) place(scaleY_, h / actual);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void DisplayObject::removeFromParent() {
    // The parent may hold the last reference, in which case this object is destroyed before the
    // call returns.
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::makeMatrix() const {
    Matrix m;
    // Unrotated objects skip the sine and cosine.
    if (rotation_ == 0) {
        m.a = scaleX_;
        m.d = scaleY_;
    } else {
        const float cs = std::cos(rotation_), sn = std::sin(rotation_);
        m.a = cs * scaleX_;
        m.b = sn * scaleX_;
        m.c = -sn * scaleY_;
        m.d = cs * scaleY_;
    }
    // Comes last because it reads a to d. With scale 2, pivotX 10 and x 100, tx is 80, so local x
    // 10 lands on 100.
    translate(m);
    return m;
}

namespace {
// Local to the topmost ancestor.
Matrix toRoot(const DisplayObject* o) {
    Matrix m;
    // Each ancestor's matrix goes on the left, so it applies after those of the objects below it.
    for (; o; o = static_cast<const DisplayObject*>(o->parent()))
        m = Matrix::multiply(o->transformationMatrix(), m);
    return m;
}
}  // namespace

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return {};
    // The common case needs one cached matrix and no walk to the root.
    if (target == parent_ && target) return transformationMatrix();
    Matrix mine = toRoot(this);
    if (!target) return mine;
    // Different roots mean no common space; the root space serves as the best answer.
    return Matrix::multiply(toRoot(target).inverted(), mine);
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    return getTransformationMatrix(target).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point p) const { return toRoot(this).apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return toRoot(this).inverted().apply(p); }

// The point must already be in this object's coordinates; a container converts it with the child's
// inverse matrix before calling.
DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter&, const Matrix&, float, BlendMode) {}

bool DisplayObject::getTweenProperty(Prop p, double& out) const {
    // width() and height() are not const, though they only measure.
    auto* self = const_cast<DisplayObject*>(this);
    switch (p) {
        case Prop::X: out = x_; return true;
        case Prop::Y: out = y_; return true;
        case Prop::ScaleX: out = scaleX_; return true;
        case Prop::ScaleY: out = scaleY_; return true;
        case Prop::Alpha: out = alpha_; return true;
        case Prop::Rotation: out = rotation_; return true;
        case Prop::Width: out = self->width(); return true;
        case Prop::Height: out = self->height(); return true;
        case Prop::PivotX: out = pivotX_; return true;
        case Prop::PivotY: out = pivotY_; return true;
        default: return TweenTarget::getTweenProperty(p, out);
    }
}

// Values go through the setters, so a tween step updates the matrix and marks the stage just as a
// direct call would.
void DisplayObject::setTweenProperty(Prop p, double value) {
    const float v = float(value);
    switch (p) {
        case Prop::X: setX(v); break;
        case Prop::Y: setY(v); break;
        case Prop::ScaleX: setScaleX(v); break;
        case Prop::ScaleY: setScaleY(v); break;
        case Prop::Alpha: setAlpha(v); break;
        // Not wrapped: a tween from 0 to 2 pi turns a whole circle.
        case Prop::Rotation: place(rotation_, v); break;
        case Prop::Width: setWidth(v); break;
        case Prop::Height: setHeight(v); break;
        case Prop::PivotX: setPivotX(v); break;
        case Prop::PivotY: setPivotY(v); break;
        default: TweenTarget::setTweenProperty(p, value);
    }
}

// The object already has its parent and stage here. The stage-wide signal fires before the
// object's own, and a container runs this before going on to its children.
void DisplayObject::dispatchAddedToStage(Stage& stage) {
    if (hasEnterFrameListeners()) stage.enterFrameListChanged();
    stage.objectAdded().dispatch(*this);
    if (events_) events_->addedToStage.dispatch();
}

// Runs before the object is detached, so listeners can still read its parent and stage.
void DisplayObject::dispatchRemovedFromStage(Stage& stage) {
    if (hasEnterFrameListeners()) stage.enterFrameListChanged();
    stage.objectRemoved().dispatch(*this);
    if (events_) events_->removedFromStage.dispatch();
}

// Collects owning pointers, so a listed object outlives its removal from the tree while the list
// is held. An object not owned by a shared_ptr is skipped.
void DisplayObject::collectEnterFrame(std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (hasEnterFrameListeners())
        if (auto s = self()) out.push_back(std::move(s));
}

}  // namespace rt
