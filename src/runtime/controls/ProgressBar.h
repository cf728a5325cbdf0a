#pragma once
#include "runtime/controls/Control.h"

namespace rt {

enum class Direction { Horizontal, Vertical };

// A bar filled in proportion to value between minimum and maximum. The fill sits inside
// the paddings and grows from the left (horizontal) or the bottom (vertical). Without an
// explicit size the bar takes its background's size.
class ProgressBar : public Control {
public:
    float minimum() const { return min_; }
    float maximum() const { return max_; }
    float value() const { return value_; }
    void setMinimum(float v);
    void setMaximum(float v);
    // Kept within minimum..maximum.
    void setValue(float v);
    Direction direction() const { return dir_; }
    void setDirection(Direction d);

    void setBackgroundSkin(DisplayObjectPtr s);
    void setBackgroundDisabledSkin(DisplayObjectPtr s);
    void setFillSkin(DisplayObjectPtr s);
    void setFillDisabledSkin(DisplayObjectPtr s);
    DisplayObject* backgroundSkin() const { return bg_.get(); }
    DisplayObject* fillSkin() const { return fill_.get(); }
    DisplayObject* fillDisabledSkin() const { return fillDisabled_.get(); }

    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setPaddings(float top, float right, float bottom, float left);

protected:
    void draw() override;

private:
    void place(DisplayObjectPtr& slot, DisplayObjectPtr s, int index);
    float min_ = 0, max_ = 1, value_ = 0;
    Direction dir_ = Direction::Horizontal;
    DisplayObjectPtr bg_, bgDisabled_, fill_, fillDisabled_;
    float bgW_ = -1, bgH_ = -1;
};

}  // namespace rt
