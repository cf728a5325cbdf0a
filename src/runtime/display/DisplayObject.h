#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/RenderBackend.h"
#include "runtime/display/Touch.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

class DisplayObjectContainer;
class Painter;
class Stage;

// Base of everything in the display tree. Positions are in the parent's coordinates;
// the pivot is the local point that sits at (x, y) and that scaling and rotation
// (radians) turn around. Objects are held by shared_ptr: a screen, its mediator and its
// parent may all keep it, and it moves between parents during the run.
// Tweens drive x, y, scaleX, scaleY, alpha, rotation, width, height and the pivot; they
// die with the object.
// Change tracking: every change of what an object draws (a property, its children, its
// texture, its text) calls markChanged(), which tells the stage the object is on, so a
// still stage is not drawn again. A setter given the value already there changes nothing.
// Each object keeps the stage it is on, set for a whole subtree as it joins or leaves one,
// so a change costs the same however deep the object lies (a tween writes thousands a
// frame, each under a chain of containers of its own).
// Subclasses with state of their own that shows call markChanged() when it changes.
class DisplayObject : public TweenTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x() const { return x_; }
    float y() const { return y_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float rotation() const { return rotation_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    BlendMode blendMode() const { return blendMode_; }
    const std::string& name() const;

    void setX(float v) { move(x_, v); }
    void setY(float v) { move(y_, v); }
    void setPosition(float x, float y) { move(x_, x), move(y_, y); }
    void setScaleX(float v) { place(scaleX_, v); }
    void setScaleY(float v) { place(scaleY_, v); }
    void setScale(float v) { place(scaleX_, v), place(scaleY_, v); }
    void setRotation(float radians);
    void setPivotX(float v) { place(pivotX_, v); }
    void setPivotY(float v) { place(pivotY_, v); }
    void setAlpha(float v);
    void setVisible(bool v) { assign(visible_, v); }
    void setTouchable(bool v) { touchable_ = v; }
    void setBlendMode(BlendMode m) { assign(blendMode_, m); }
    void setName(std::string n);

    // What this object draws changed: the stage it is on (if any) draws again.
    void markChanged();
    // Display objects alive in the process.
    static std::int64_t alive();

    // Size in the parent's coordinates (bounds); setting it scales the object.
    float width();
    float height();
    void setWidth(float w);
    void setHeight(float h);

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage at the top of this object's tree (itself for a stage), or null.
    Stage* stage() const { return stage_; }
    DisplayObject* root();
    void removeFromParent();

    // Local to parent. Kept from the last call until a field it is made of changes.
    Matrix transformationMatrix() const {
        if (!matrixValid_) {
            matrix_ = makeMatrix();
            matrixValid_ = true;
        }
        return matrix_;
    }
    // Local to `target`'s coordinates; null means the topmost ancestor.
    Matrix getTransformationMatrix(const DisplayObject* target) const;
    // Bounds in `target`'s coordinates (null: topmost ancestor).
    virtual Rectangle getBounds(const DisplayObject* target) const;
    // Bounds in local coordinates, before any transform.
    virtual Rectangle localBounds() const { return {}; }

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The object under a local point, or null. Invisible and untouchable objects (with
    // their children) are never hit.
    virtual DisplayObject* hitTest(Point local);

    virtual void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend);

    // Events. Each is made on first use (with the name, in one block), so plain images stay small.
    Signal<>& onAdded();
    Signal<>& onRemoved();
    Signal<>& onAddedToStage();
    Signal<>& onRemovedFromStage();
    Signal<std::int64_t>& onEnterFrame();
    Signal<TouchEvent&>& onTouch();
    bool hasEnterFrameListeners() const;
    bool hasTouchListeners() const;

    std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }

    bool getTweenProperty(Prop p, double& out) const override;
    void setTweenProperty(Prop p, double value) override;

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    void setParent(DisplayObjectContainer* p) { parent_ = p; }
    virtual void dispatchAddedToStage(Stage& stage);
    virtual void dispatchRemovedFromStage(Stage& stage);
    void dispatchEnterFrame(std::int64_t ms);
    // Collects the objects below (and including) this one that listen for enter-frame.
    virtual void collectEnterFrame(std::vector<std::shared_ptr<DisplayObject>>& out);
    BlendMode effectiveBlend(BlendMode parentBlend) const {
        return blendMode_ == BlendMode::Auto ? parentBlend : blendMode_;
    }
    // Sets a field that shows, marking the change when the value is new.
    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        markChanged();
    }
    // Gives this object and everything below it `stage` as the stage they are on.
    virtual void setStageBelow(Stage* stage) { stage_ = stage; }

private:
    struct Events;
    Events& events();
    Matrix makeMatrix() const;
    // The translation of `m` with this object's position and pivot; makeMatrix() and move()
    // share it, so a moved matrix is the one made anew to the bit.
    void translate(Matrix& m) const {
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    }
    // assign() for the fields the transformation matrix is made of.
    void place(float& field, float value) {
        if (field == value) return;
        field = value;
        matrixValid_ = false;
        markChanged();
    }
    // place() for x and y: a kept matrix only shifts, so a moving object (a tween's every
    // frame) never has its rotation's sine and cosine taken again.
    void move(float& field, float value) {
        if (field == value) return;
        field = value;
        if (matrixValid_) translate(matrix_);
        markChanged();
    }
    // A frame walks every object of the tree, and a moving one also sets and marks each, so
    // nearly every field here is read each frame: the rare ones (events, the name) live in
    // events_, and an image is a few cache lines in a row, its subclass's fields (a quad's
    // size and colour, an image's texture) right after these.
    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, pivotX_ = 0, pivotY_ = 0;
    float alpha_ = 1;
    DisplayObjectContainer* parent_ = nullptr;
    std::unique_ptr<Events> events_;
    mutable Matrix matrix_;
    bool visible_ = true;
    mutable bool matrixValid_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    bool touchable_ = true;
    // Exactly an Image (set when added to a parent): the walk draws it without a virtual call.
    bool plainImage_ = false;
    Stage* stage_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
