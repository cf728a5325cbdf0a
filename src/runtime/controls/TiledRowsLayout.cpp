/*
 * Places equally sized tiles in rows, computed afresh on each call from the item size, the view
 * and the public settings. contentSize() gives the whole extent, itemRect() one item's place and
 * visibleRange() the indexes worth showing at a scroll position. They share tileSize(), columns()
 * and rowsPerPage(), which keeps their grids in agreement. A negative view size means not set, and
 * paging takes effect only when both sizes are set.
 */
#include "runtime/controls/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
float align(int how, float avail, float used) {
    // A grid larger than its space stays at the start instead of getting a negative offset.
    if (avail <= used) return 0;
    return how == 1 ? (avail - used) / 2 : how == 2 ? avail - used : 0;
}
// Justify maps to 0 here, the same as left; itemRect() handles it separately for tiles.
int hIndex(HorizontalAlign a) { return a == HorizontalAlign::Center ? 1 : a == HorizontalAlign::Right ? 2 : 0; }
int vIndex(VerticalAlign a) { return a == VerticalAlign::Middle ? 1 : a == VerticalAlign::Bottom ? 2 : 0; }
}  // namespace

Point TiledRowsLayout::tileSize(Point item) const {
    if (!useSquareTiles) return item;
    const float s = std::max(item.x, item.y);
    return {s, s};
}

int TiledRowsLayout::columns(Point tile, Point view, int count) const {
    if (view.x < 0) return std::max(1, count);
    const float avail = view.x - paddingLeft - paddingRight;
    const float step = tile.x + horizontalGap;
    if (step <= 0) return 1;
    // n tiles need only n - 1 gaps, so one gap is added before dividing. With 320 available, tiles
    // of 100 and a gap of 10, 330 / 110 gives 3. The small addend keeps a quotient that rounding
    // left just under a whole number from losing a column.
    return std::max(1, int(std::floor((avail + horizontalGap) / step + 1e-4f)));
}

int TiledRowsLayout::rowsPerPage(Point tile, Point view) const {
    if (view.y < 0) return 1;
    const float avail = view.y - paddingTop - paddingBottom;
    const float step = tile.y + verticalGap;
    if (step <= 0) return 1;
    return std::max(1, int(std::floor((avail + verticalGap) / step + 1e-4f)));
}

Point TiledRowsLayout::contentSize(int count, Point item, Point view) const {
    const Point tile = tileSize(item);
    const int cols = columns(tile, view, count);
    if (pagingMode == Paging::None || view.x < 0 || view.y < 0) {
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
        const int rows = count > 0 ? (count + cols - 1) / cols : 0;
        float w = paddingLeft + float(cols) * tile.x + float(cols - 1) * horizontalGap + paddingRight;
        float h = paddingTop + (rows > 0 ? float(rows) * tile.y + float(rows - 1) * verticalGap : 0) + paddingBottom;
        if (view.x >= 0) w = std::max(w, view.x);
        return {w, h};
    }
    const int perPage = cols * rowsPerPage(tile, view);
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    if (pagingMode == Paging::Horizontal) return {float(pages) * view.x, view.y};
    return {view.x, float(pages) * view.y};
}

Rectangle TiledRowsLayout::itemRect(int index, int count, Point item, Point view) const {
    const Point tile = tileSize(item);
    const int cols = columns(tile, view, count);
    const bool paged = pagingMode != Paging::None && view.x >= 0 && view.y >= 0;
    // Unpaged, everything counts as page 0 and j equals index; the minimum of 1 avoids dividing by
    // zero.
    const int perPage = paged ? cols * rowsPerPage(tile, view) : std::max(count, 1);
    const int page = index / perPage, j = index % perPage;
    // The tiles on this page decide how wide and tall its grid is, for alignment.
    const int onPage = paged ? std::min(perPage, count - page * perPage) : count;
    // A part-filled last page is aligned by its own smaller grid. With 7 items, 3 columns and 6
    // per page, page 1 has one tile, so usedCols and usedRows are both 1.
    const int usedCols = std::min(cols, std::max(onPage, 1));
    const int usedRows = (std::max(onPage, 1) + cols - 1) / cols;
    const float gridW = float(usedCols) * tile.x + float(usedCols - 1) * horizontalGap;
    const float gridH = float(usedRows) * tile.y + float(usedRows - 1) * verticalGap;
    const float availW = (view.x >= 0 ? view.x : gridW + paddingLeft + paddingRight) - paddingLeft - paddingRight;
    // Unpaged, the space equals the grid, so verticalAlign has no effect.
    const float availH = paged ? view.y - paddingTop - paddingBottom : gridH;

    float x = paddingLeft + align(hIndex(horizontalAlign), availW, gridW) + float(j % cols) * (tile.x + horizontalGap);
    float y = paddingTop + align(vIndex(verticalAlign), availH, gridH) + float(j / cols) * (tile.y + verticalGap);
    if (pagingMode == Paging::Horizontal && paged) x += float(page) * view.x;
    if (pagingMode == Paging::Vertical && paged) y += float(page) * view.y;

    // The item sits inside its tile, which can be larger when tiles are square: an 80 by 60 item
    // in an 80 by 80 tile moves down 10 when aligned to the middle.
    float w = item.x, h = item.y;
    if (tileHorizontalAlign == HorizontalAlign::Justify) w = tile.x;
    else x += align(hIndex(tileHorizontalAlign), tile.x, w);
    if (tileVerticalAlign == VerticalAlign::Justify) h = tile.y;
    else y += align(vIndex(tileVerticalAlign), tile.y, h);
    return {x, y, w, h};
}

// The range is half-open: first index, then one past the last.
std::pair<int, int> TiledRowsLayout::visibleRange(int count, Point item, Point view, Point scroll) const {
    if (view.x < 0 || view.y < 0) return {0, count};
    const Point tile = tileSize(item);
    const int cols = columns(tile, view, count);
    if (pagingMode != Paging::None) {
        const int perPage = cols * rowsPerPage(tile, view);
        const float pos = pagingMode == Paging::Horizontal ? scroll.x : scroll.y;
        const float len = pagingMode == Paging::Horizontal ? view.x : view.y;
        if (len <= 0) return {0, count};
        const int p0 = std::max(0, int(std::floor(pos / len)));
        // The half point keeps out a page that only touches the view's far edge. For pages of 320,
        // position 0 gives page 0 alone, while position 100 gives pages 0 and 1.
        const int p1 = std::max(p0, int(std::floor((pos + len - 0.5f) / len)));
        return {std::min(count, p0 * perPage), std::min(count, (p1 + 1) * perPage)};
    }
    const float step = tile.y + verticalGap;
    if (step <= 0) return {0, count};
    const int r0 = std::max(0, int(std::floor((scroll.y - paddingTop) / step)));
    const int r1 = int(std::floor((scroll.y - paddingTop + view.y) / step));
    // Row r1 is included, hence the + 1. The clamp keeps the end within count and not before the
    // start, even when scrolled past either edge.
    return {std::min(count, r0 * cols), std::clamp((r1 + 1) * cols, std::min(count, r0 * cols), count)};
}

}  // namespace rt
