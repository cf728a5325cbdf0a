#pragma once
#include <memory>

#include "game/skill/RecycledObject.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// A pooled object shown by one display object; its placement reads and writes the
// display object's.
class ViewObject : public RecycledObject {
public:
    std::shared_ptr<rt::DisplayObject> view;
    double vx = 0;
    double vy = 0;

    // The base's, then placement back to rest.
    void initData();
    // Off its parent and dropped, then the base's.
    void destoryData() override;

    double x() const { return view ? view->x() : 0; }
    double y() const { return view ? view->y() : 0; }
    double scaleX() const { return view ? view->scaleX() : 1; }
    double scaleY() const { return view ? view->scaleY() : 1; }
    double alpha() const { return view ? view->alpha() : 1; }
    double rotation() const { return view ? view->rotation() : 0; }
    void setX(double v) { if (view) view->setX(float(v)); }
    void setY(double v) { if (view) view->setY(float(v)); }
    void setScaleX(double v) { if (view) view->setScaleX(float(v)); }
    void setScaleY(double v) { if (view) view->setScaleY(float(v)); }
    void setAlpha(double v) { if (view) view->setAlpha(float(v)); }
    void setRotation(double v) { if (view) view->setRotation(float(v)); }
    void setPivotX(double v) { if (view) view->setPivotX(float(v)); }
    void setPivotY(double v) { if (view) view->setPivotY(float(v)); }
};

}  // namespace game
