#include "game/board/ViewObject.h"

namespace game {

// Without a view the placement setters do nothing, so only the base's state and the velocities are
// reset.
void ViewObject::initData() {
    RecycledObject::initData();
    setX(0);
    setY(0);
    setScaleX(1);
    setScaleY(1);
    vx = vy = 0;
    setAlpha(1);
    setRotation(0);
    setPivotX(0);
    setPivotY(0);
}

void ViewObject::destoryData() {
    if (view) view->removeFromParent();
    view.reset();
    RecycledObject::destoryData();
}

}  // namespace game
