/*
 * The setters store state and invalidate; the work happens later in draw(), which measures the
 * background, picks the enabled or disabled skins and sizes the fill to the value's share of the
 * padded area. The value is clamped again whenever a bound moves, so draw() can turn it into a
 * fraction directly. Skins enter and leave the child list through place().
 */
#include "runtime/controls/ProgressBar.h"

#include <algorithm>

namespace rt {

void ProgressBar::setMinimum(float v) {
    min_ = v;
    // std::clamp needs low <= high, so the upper bound never falls below the minimum: with minimum
    // 5 and maximum 1 the value becomes 5.
    value_ = std::clamp(value_, min_, std::max(min_, max_));
    invalidate();
}
void ProgressBar::setMaximum(float v) {
    max_ = v;
    value_ = std::clamp(value_, min_, std::max(min_, max_));
    invalidate();
}
void ProgressBar::setValue(float v) {
    value_ = std::clamp(v, min_, std::max(min_, max_));
    invalidate();
}
void ProgressBar::setDirection(Direction d) {
    dir_ = d;
    invalidate();
}
void ProgressBar::setPaddings(float top, float right, float bottom, float left) {
    paddingTop = top, paddingRight = right, paddingBottom = bottom, paddingLeft = left;
    invalidate();
}

void ProgressBar::place(DisplayObjectPtr& slot, DisplayObjectPtr s, int index) {
    // A skin that has since moved to another parent is left there.
    if (slot && slot->parent() == this) removeChild(slot.get());
    slot = std::move(s);
    // The index is capped at the child count: a fill asks for 3 but lands at 0 on an empty bar.
    if (slot) addChildAt(slot, std::min(index, numChildren()));
    invalidate();
}

void ProgressBar::setBackgroundSkin(DisplayObjectPtr s) {
    place(bg_, std::move(s), 0);
    // Negative means not measured yet, so the next draw() measures the new skin.
    bgW_ = bgH_ = -1;
}
void ProgressBar::setBackgroundDisabledSkin(DisplayObjectPtr s) { place(bgDisabled_, std::move(s), 1); }
void ProgressBar::setFillDisabledSkin(DisplayObjectPtr s) { place(fillDisabled_, std::move(s), 2); }
void ProgressBar::setFillSkin(DisplayObjectPtr s) { place(fill_, std::move(s), 3); }

void ProgressBar::draw() {
    // Measured once per skin, before the resize below, so the bar's default size doesn't follow a
    // stretched background.
    if (bg_ && bgW_ < 0) {
        Rectangle b = bg_->getBounds(bg_.get());
        bgW_ = b.width * bg_->scaleX();
        bgH_ = b.height * bg_->scaleY();
    }
    setActualSize(bg_ ? bgW_ : 0, bg_ ? bgH_ : 0);
    const float w = explicitWidth() ? *explicitWidth() : (bg_ ? bgW_ : 0);
    const float h = explicitHeight() ? *explicitHeight() : (bg_ ? bgH_ : 0);

    const bool enabled = isEnabled();
    DisplayObject* background = !enabled && bgDisabled_ ? bgDisabled_.get() : bg_.get();
    DisplayObject* fill = !enabled && fillDisabled_ ? fillDisabled_.get() : fill_.get();
    for (DisplayObject* o : {bg_.get(), bgDisabled_.get()})
        if (o) o->setVisible(o == background);
    for (DisplayObject* o : {fill_.get(), fillDisabled_.get()})
        if (o) o->setVisible(o == fill);
    if (background && w > 0 && h > 0) {
        background->setPosition(0, 0);
        resize(*background, w, h);
    }
    if (!fill) return;
    const float range = max_ - min_;
    // An empty or inverted range shows no fill instead of dividing by zero; value 3 in 2..6 gives
    // 0.25.
    const float pct = range > 0 ? (value_ - min_) / range : 0;
    const float availW = std::max(0.f, w - paddingLeft - paddingRight);
    const float availH = std::max(0.f, h - paddingTop - paddingBottom);
    if (dir_ == Direction::Horizontal) {
        const float fw = availW * pct;
        fill->setPosition(paddingLeft, paddingTop);
        if (fw > 0 && availH > 0) resize(*fill, fw, availH);
        fill->setVisible(fw > 0);
    } else {
        const float fh = availH * pct;
        // Height 100 with paddings of 10 leaves 80; at 0.25 the fill is 20 high and starts at 70,
        // ending on the bottom padding.
        fill->setPosition(paddingLeft, paddingTop + availH - fh);
        if (fh > 0 && availW > 0) resize(*fill, availW, fh);
        fill->setVisible(fh > 0);
    }
}

}  // namespace rt
