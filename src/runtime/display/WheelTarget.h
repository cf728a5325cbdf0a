#pragma once

namespace rt {

// Something the mouse wheel moves (a scroller). The stage offers a wheel turn to the
// objects under the pointer, nearest first, until one takes it.
class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    // Notches turned: dy > 0 away from the user (towards the top of the content), dx > 0
    // to the right. False when this object cannot move along those axes, so the one
    // around it may.
    virtual bool wheel(float dx, float dy) = 0;
};

}  // namespace rt
