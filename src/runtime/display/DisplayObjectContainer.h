#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// An object with children, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it. Returns the child.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, int index);
    // Returns the removed child (so the caller may keep it), or null if not a child.
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObjectPtr childPtrAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* o) const;  // this or a descendant
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* target) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) override;

protected:
    void dispatchAddedToStage(Stage& stage) override;
    void dispatchRemovedFromStage(Stage& stage) override;
    void collectEnterFrame(std::vector<std::shared_ptr<DisplayObject>>& out) override;
    void setStageBelow(Stage* stage) override;
    // Children only, after the container's own hit rules (clipping) passed.
    DisplayObject* hitTestChildren(Point local);
    void renderChildren(Painter& painter, const Matrix& m, float alpha, BlendMode blend);

private:
    std::vector<DisplayObjectPtr> children_;
};

}  // namespace rt
