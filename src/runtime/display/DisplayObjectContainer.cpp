#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <typeinfo>

#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {
// How far ahead renderChildren() asks for a child: about one memory latency of drawing.
constexpr std::size_t kChildLookAhead = 8;
// How much of a child renderChildren() asks for: an image, all of which drawing reads.
constexpr std::size_t kChildBytes = sizeof(Image);
// The stage an object is on once it has no parent: itself if it is one.
Stage* stageWhenDetached(DisplayObject& o) { return dynamic_cast<Stage*>(&o); }
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children kept elsewhere must not point at a stage going away with this one.
    for (auto& c : children_) {
        c->setParent(nullptr);
        c->setStageBelow(stageWhenDetached(*c));
    }
}

void DisplayObjectContainer::setStageBelow(Stage* stage) {
    // A subtree shares one stage: a child already on `stage` has all below it there too.
    if (this->stage() == stage) return;
    DisplayObject::setStageBelow(stage);
    for (auto& c : children_) c->setStageBelow(stage);
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return nullptr;
    // A container never goes inside its own subtree.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()))
        if (asContainer->contains(this)) return nullptr;
    DisplayObject* raw = child.get();
    if (raw->parent() == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (raw->parent()) raw->parent()->removeChild(raw);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    raw->setParent(this);
    raw->setStageBelow(stage());
    raw->plainImage_ = typeid(*raw) == typeid(Image);
    markChanged();
    if (raw->events_) raw->onAdded().dispatch();  // no listener without them: keep images small
    if (Stage* s = stage()) {
        if (raw->parent() == this) raw->dispatchAddedToStage(*s);
    }
    return raw;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];  // keeps it alive through the events
    if (child->events_) child->onRemoved().dispatch();
    if (Stage* s = stage()) child->dispatchRemovedFromStage(*s);
    // A listener may have moved or removed it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
        child->setStageBelow(stageWhenDetached(*child));
        markChanged();
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

DisplayObjectPtr DisplayObjectContainer::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    auto keep = children_[old];
    children_.erase(children_.begin() + old);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    if (index != old) {
        markChanged();
        if (Stage* s = stage()) s->enterFrameListChanged();  // tree order changed
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
    for (; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* target) const {
    if (children_.empty()) {
        Point p = getTransformationMatrix(target).apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    Rectangle r = children_[0]->getBounds(target);
    for (std::size_t i = 1; i < children_.size(); ++i) r = r.unite(children_[i]->getBounds(target));
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return hitTestChildren(local);
}

DisplayObject* DisplayObjectContainer::hitTestChildren(Point local) {
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible() || !c->touchable()) continue;
        Point p = c->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const Matrix& parentMatrix, float parentAlpha,
                                    BlendMode parentBlend) {
    renderChildren(painter, parentMatrix, parentAlpha, parentBlend);
}

void DisplayObjectContainer::renderChildren(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    // Index loop: children are not added or removed while drawing, but stay safe anyway.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Children lie anywhere in memory: ask for one a few places ahead, so it is on its
        // way while this one draws.
        if (i + kChildLookAhead < children_.size()) {
            const char* ahead = reinterpret_cast<const char*>(children_[i + kChildLookAhead].get());
            for (std::size_t at = 0; at < kChildBytes; at += 64) __builtin_prefetch(ahead + at);
            __builtin_prefetch(ahead + kChildBytes - 1);  // objects do not start on a line
        }
        DisplayObject* c = children_[i].get();
        if (!c->visible() || c->alpha() <= 0.f) continue;
        const Matrix cm = Matrix::multiply(m, c->transformationMatrix());
        const float ca = alpha * c->alpha();
        const BlendMode cb = c->effectiveBlend(blend);
        // Qualified: the common leaf is drawn without reading its class.
        if (c->plainImage_) static_cast<Image*>(c)->Image::render(painter, cm, ca, cb);
        else c->render(painter, cm, ca, cb);
    }
}

void DisplayObjectContainer::dispatchAddedToStage(Stage& stage) {
    DisplayObject::dispatchAddedToStage(stage);
    // Snapshot: a handler may add or remove children.
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent() == this && this->stage() == &stage) c->dispatchAddedToStage(stage);
}

void DisplayObjectContainer::dispatchRemovedFromStage(Stage& stage) {
    DisplayObject::dispatchRemovedFromStage(stage);
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent() == this) c->dispatchRemovedFromStage(stage);
}

void DisplayObjectContainer::collectEnterFrame(std::vector<std::shared_ptr<DisplayObject>>& out) {
    DisplayObject::collectEnterFrame(out);
    for (auto& c : children_) c->collectEnterFrame(out);
}

}  // namespace rt
