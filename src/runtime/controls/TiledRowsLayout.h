#pragma once
#include "runtime/controls/ListLayout.h"

namespace rt {

// Tiles in rows, as many to a row as fit the view. With paging, the view is one page of
// rows and columns; further pages follow to the right (horizontal) or below (vertical),
// each page's tiles aligned inside it.
class TiledRowsLayout : public ListLayout {
public:
    Point contentSize(int count, Point item, Point view) const override;
    Rectangle itemRect(int index, int count, Point item, Point view) const override;
    std::pair<int, int> visibleRange(int count, Point item, Point view, Point scroll) const override;
    bool hidesOutsideView() const override { return manageVisibility; }
    Paging paging() const override { return pagingMode; }

    // Tiles per row and rows per page for a view (at least 1 each).
    int columns(Point tile, Point view, int count) const;
    int rowsPerPage(Point tile, Point view) const;
    Point tileSize(Point item) const;

    float horizontalGap = 0, verticalGap = 0;
    Paging pagingMode = Paging::None;
    bool useSquareTiles = true;
    HorizontalAlign tileHorizontalAlign = HorizontalAlign::Left;
    VerticalAlign tileVerticalAlign = VerticalAlign::Top;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool manageVisibility = false;
};

}  // namespace rt
