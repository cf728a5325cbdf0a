/*
 * Computes where equally sized items go in one row or column, without touching a renderer.
 * contentSize gives the full extent with padding, itemRect places one item and uses that extent
 * for alignment, and visibleRange turns a scroll position back into indexes. A negative view size
 * means unknown and switches off what depends on it.
 */
#include "runtime/controls/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Offset of a stretch of length `used` inside `avail` for an alignment 0 start, 1 middle, 2 end.
float alignOffset(int how, float avail, float used) {
    // Content longer than the room starts at 0, so its beginning is not pushed out of reach.
    if (avail <= used) return 0;
    if (how == 1) return (avail - used) / 2;
    if (how == 2) return avail - used;
    return 0;
}
int hIndex(HorizontalAlign a) { return a == HorizontalAlign::Center ? 1 : a == HorizontalAlign::Right ? 2 : 0; }
int vIndex(VerticalAlign a) { return a == VerticalAlign::Middle ? 1 : a == VerticalAlign::Bottom ? 2 : 0; }
}  // namespace

Point LinearLayout::contentSize(int count, Point item, Point view) const {
    const float along = vertical_ ? item.y : item.x;
    // Gaps lie only between items: three of 50 with a gap of 10 take 170.
    float length = count > 0 ? float(count) * along + float(count - 1) * gap : 0;
    if (vertical_) {
        float h = paddingTop + length + paddingBottom;
        float w = paddingLeft + item.x + paddingRight;
        if (horizontalAlign == HorizontalAlign::Justify && view.x >= 0) w = view.x;
        else if (view.x >= 0) w = std::max(w, view.x);
        return {w, h};
    }
    float w = paddingLeft + length + paddingRight;
    float h = paddingTop + item.y + paddingBottom;
    if (verticalAlign == VerticalAlign::Justify && view.y >= 0) h = view.y;
    else if (view.y >= 0) h = std::max(h, view.y);
    return {w, h};
}

Rectangle LinearLayout::itemRect(int index, int count, Point item, Point view) const {
    Point content = contentSize(count, item, view);
    if (vertical_) {
        float y = paddingTop + float(index) * (item.y + gap);
        // Moves the whole run when it is shorter than the view: 170 in 300 with Middle shifts
        // every item by 65.
        if (view.y >= 0) y += alignOffset(vIndex(verticalAlign), view.y, content.y);
        const float availW = (view.x >= 0 ? view.x : content.x) - paddingLeft - paddingRight;
        if (horizontalAlign == HorizontalAlign::Justify) return {paddingLeft, y, std::max(0.f, availW), item.y};
        return {paddingLeft + alignOffset(hIndex(horizontalAlign), availW, item.x), y, item.x, item.y};
    }
    float x = paddingLeft + float(index) * (item.x + gap);
    if (view.x >= 0) x += alignOffset(hIndex(horizontalAlign), view.x, content.x);
    const float availH = (view.y >= 0 ? view.y : content.y) - paddingTop - paddingBottom;
    if (verticalAlign == VerticalAlign::Justify) return {x, paddingTop, item.x, std::max(0.f, availH)};
    return {x, paddingTop + alignOffset(vIndex(verticalAlign), availH, item.y), item.x, item.y};
}

std::pair<int, int> LinearLayout::visibleRange(int count, Point item, Point view, Point scroll) const {
    const float step = (vertical_ ? item.y : item.x) + gap;
    const float pos = vertical_ ? scroll.y - paddingTop : scroll.x - paddingLeft;
    const float len = vertical_ ? view.y : view.x;
    // With no usable step or view length, every item counts as visible.
    if (step <= 0 || len < 0) return {0, count};
    int first = std::clamp(int(std::floor(pos / step)), 0, count);
    // The end is exclusive, hence the 1. With step 60, position 130 and length 200, first is 2 and
    // end is 5 + 1 = 6, so items 2 to 5 are built.
    int end = std::clamp(int(std::floor((pos + len) / step)) + 1, first, count);
    return {first, end};
}

}  // namespace rt
