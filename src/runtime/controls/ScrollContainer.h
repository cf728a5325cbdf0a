#pragma once
#include "runtime/controls/Scroller.h"

namespace rt {

// A scroller over children placed by hand: they keep their own positions and the content
// reaches to their furthest right and bottom edges.
class ScrollContainer : public Scroller {
public:
    DisplayObject* addContent(DisplayObjectPtr child);
    DisplayObjectPtr removeContent(DisplayObject* child);
    int numContent() const { return viewport_->numChildren(); }
    DisplayObject* contentAt(int i) const { return viewport_->getChildAt(i); }

protected:
    Point measureContent(float viewW, float viewH) override;
};

}  // namespace rt
