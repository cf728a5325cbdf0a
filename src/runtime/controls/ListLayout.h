#pragma once
#include <utility>

#include "runtime/display/Geometry.h"

namespace rt {

enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
enum class Paging { None, Horizontal, Vertical };

// Places a list's items. Every item has the typical item's size (rows of a list come
// from one template), so placement is arithmetic and the list builds renderers only for
// the items in view. `view` is the list's size (negative when not known yet).
class ListLayout {
public:
    virtual ~ListLayout() = default;
    virtual Point contentSize(int count, Point item, Point view) const = 0;
    virtual Rectangle itemRect(int index, int count, Point item, Point view) const = 0;
    // Items that may overlap the view scrolled to `scroll`: [first, end).
    virtual std::pair<int, int> visibleRange(int count, Point item, Point view, Point scroll) const = 0;
    // Whether items outside the view are hidden (pages partly in view).
    virtual bool hidesOutsideView() const { return false; }
    // Whether the list should move a page at a time.
    virtual Paging paging() const { return Paging::None; }

    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    void setPadding(float p) { paddingTop = paddingRight = paddingBottom = paddingLeft = p; }
};

// Items one after another down (vertical) or across (horizontal), `gap` apart.
class LinearLayout : public ListLayout {
public:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    bool isVertical() const { return vertical_; }

    Point contentSize(int count, Point item, Point view) const override;
    Rectangle itemRect(int index, int count, Point item, Point view) const override;
    std::pair<int, int> visibleRange(int count, Point item, Point view, Point scroll) const override;

    float gap = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

private:
    bool vertical_;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace rt
