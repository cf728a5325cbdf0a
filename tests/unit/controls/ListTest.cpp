/*
 * Checks a virtualized list: which renderers exist, where they sit, and how touches, data changes
 * and paging move or update them. The tests share rows() for string data and sized() for renderers
 * of a known size, so the expected positions are plain arithmetic. Where touches or time matter, a
 * TouchDriver feeds the stage: tap() and drag() pass no time, while frames() advances 16 ms a
 * step. Layout work is pending until validate(), so tests call it before reading what setters or
 * data changes altered. The last test calls the layouts directly, without a list.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/controls/List.h"
#include "runtime/controls/TiledRowsLayout.h"
#include "runtime/display/Quad.h"
#include "TouchDriver.h"

using namespace rt;

namespace {

// Items are stored as std::string inside std::any, and std::any_cast needs that exact type. A
// plain literal would be held as const char* and make the cast of selectedItem() throw.
std::shared_ptr<ListCollection> rows(int n) {
    std::vector<std::any> items;
    for (int i = 0; i < n; ++i) items.emplace_back(std::string("row ") + std::to_string(i));
    return std::make_shared<ListCollection>(std::move(items));
}

// Renderers of a fixed size with a quad skin.
List::RendererFactory sized(float w, float h, int* made = nullptr) {
    // The lambda keeps the raw pointer, so the counter must live for as long as the list may still
    // call the factory.
    return [w, h, made] {
        if (made) ++*made;
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->setDefaultSkin(std::make_shared<Quad>(w, h));
        return r;
    };
}

}  // namespace

TEST(List, ThousandRowsKeepOnlyTheRenderersInView) {
    TouchDriver d;
    auto list = std::make_shared<List>();
    list->setSize(400, 400);
    int made = 0;
    list->setItemRendererFactory(sized(400, 40, &made));
    list->setDataProvider(rows(1000));
    d.stage->addChild(list);
    list->validate();
    // 1000 rows of 40 make 40000 of content; less the view of 400, the scroll ends at 39600.
    EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 1000 * 40 - 400);
    EXPECT_EQ(list->numActiveRenderers(), 11);  // 10 rows, one more as it straddles
    EXPECT_LE(list->numRenderers(), 12);
    // The last jump lands at 199 * 173 = 34427, within the range. Jumps of 173 pass over four rows
    // at a time, so renderers must be reused; making new ones would push the count over 12.
    for (int step = 0; step < 200; ++step) list->setScrollPosition(0, float(step) * 173);
    EXPECT_LE(list->numRenderers(), 12);
    EXPECT_LE(made, 12);
    // 20000 / 40 = 500, so row 500 sits exactly at the top of the view. Its y is in content
    // coordinates and does not shrink as the list scrolls. Row 400 ends at 16040, far above the
    // view, so it has no renderer.
    list->setScrollPosition(0, 20000);
    auto* r = list->rendererForIndex(500);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label(), "row 500");
    EXPECT_FLOAT_EQ(r->y(), 20000);
    EXPECT_EQ(list->rendererForIndex(400), nullptr);
}

TEST(List, TapSelectsTheRowUnderTheFinger) {
    TouchDriver d;
    auto list = std::make_shared<List>();
    list->setSize(400, 400);
    list->setItemRendererFactory(sized(400, 40));
    list->setDataProvider(rows(100));
    d.stage->addChild(list);
    list->validate();
    int changes = 0;
    auto c = list->onChange().add([&] { ++changes; });
    // 130 / 40 = 3.25, which falls in row 3.
    d.tap(100, 130);
    EXPECT_EQ(list->selectedIndex(), 3);
    // A drag scrolls and selects nothing.
    d.drag(100, 300, 100, 100);
    EXPECT_EQ(list->selectedIndex(), 3);
    // The finger went up by 200 and the content followed one to one. No frame has run since the
    // release, so no later motion can alter the number.
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 200);
    // 210 / 40 = 5.25 gives row 5: the hit must take the scroll position into account.
    d.tap(100, 10);  // row at 200 + 10
    EXPECT_EQ(list->selectedIndex(), 5);
    EXPECT_EQ(std::any_cast<std::string>(list->selectedItem()), "row 5");
    // One change for each of the two taps; the drag between them adds none.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(list->rendererForIndex(5)->isSelected());
    EXPECT_FALSE(list->rendererForIndex(6)->isSelected());
}

TEST(List, DataChangesReachTheRenderers) {
    auto list = std::make_shared<List>();
    list->setSize(400, 400);
    list->setItemRendererFactory(sized(400, 40));
    auto data = rows(3);
    list->setDataProvider(data);
    list->validate();
    EXPECT_EQ(list->numActiveRenderers(), 3);
    // Replacing an item shows at once, without validate(). Removing one changes the row count and
    // the indices, so that case validates before it looks.
    data->setItemAt(1, std::string("changed"));
    EXPECT_EQ(list->rendererForIndex(1)->label(), "changed");
    data->removeItemAt(0);
    list->validate();
    EXPECT_EQ(list->numActiveRenderers(), 2);
    EXPECT_EQ(list->rendererForIndex(0)->label(), "changed");
}

TEST(List, TiledHorizontalPaging) {
    TouchDriver d;
    auto list = std::make_shared<List>();
    list->setSize(300, 200);
    auto tiles = std::make_shared<TiledRowsLayout>();
    tiles->pagingMode = Paging::Horizontal;
    tiles->useSquareTiles = false;
    tiles->horizontalGap = 10;
    tiles->verticalGap = 10;
    tiles->horizontalAlign = HorizontalAlign::Center;
    tiles->tileHorizontalAlign = HorizontalAlign::Center;
    tiles->manageVisibility = true;
    list->setLayout(tiles);
    list->setSnapToPages(true);
    list->setItemRendererFactory(sized(90, 90));
    // Three tiles need 3 * 90 + 2 * 10 = 290 of the 300 width, and a fourth would need 390. Two
    // rows need 190 of the 200 height.
    list->setDataProvider(rows(14));  // 3 x 2 a page: pages of 6, 6, 2
    d.stage->addChild(list);
    list->validate();
    // Three pages of 300 each, although the last is not full.
    EXPECT_FLOAT_EQ(list->contentWidth(), 900);
    EXPECT_EQ(list->horizontalPageCount(), 3);
    EXPECT_EQ(list->numActiveRenderers(), 6);
    // Grid of 3 x 90 + 2 x 10 = 290 centred in 300.
    struct Case {
        int index;
        // The left margin is (300 - 290) / 2 = 5 and the step is 90 + 10 = 100, so index 2 is at 5
        // + 200 and index 3 starts the second row at y 100.
        float x, y;
    } cases[] = {{0, 5, 0}, {2, 205, 0}, {3, 5, 100}, {5, 205, 100}};
    for (auto& c : cases) {
        auto* r = list->rendererForIndex(c.index);
        ASSERT_NE(r, nullptr) << c.index;
        EXPECT_FLOAT_EQ(r->x(), c.x) << c.index;
        EXPECT_FLOAT_EQ(r->y(), c.y) << c.index;
    }
    // A short flick moves one page and settles on it.
    d.drag(250, 50, 200, 50, 5);
    d.frames(60);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 300);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    // The second page starts at 300 and has the same margin of 5.
    EXPECT_FLOAT_EQ(list->rendererForIndex(6)->x(), 305);
    // The last page holds two, centred on their own.
    list->scrollToDisplayIndex(13, 0);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 600);
    EXPECT_FLOAT_EQ(list->rendererForIndex(12)->x(), 600 + (300 - 190) / 2.f);
    EXPECT_EQ(list->rendererForIndex(0), nullptr);
}

TEST(List, ScrollToWithDurationArrivesOnFrames) {
    TouchDriver d;
    auto list = std::make_shared<List>();
    list->setSize(400, 400);
    list->setItemRendererFactory(sized(400, 40));
    list->setDataProvider(rows(100));
    d.stage->addChild(list);
    // Row 50 starts at 2000, below the scroll limit of 3600, so the target is not cut short.
    list->scrollToDisplayIndex(50, 0.5);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);  // not inside the call
    // 10 frames are 160 ms of the 500, so the scroll is under way. The 30 more below bring it to
    // 640 ms, past the end.
    d.frames(10);
    const float mid = list->verticalScrollPosition();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 2000);
    d.frames(30);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 2000);
    EXPECT_FALSE(list->isScrolling());
}

// A layout's sample rows make the view wider than one row: a page is still one row, and
// the last row can be paged to by index, by a flick and by the wheel.
TEST(List, RowsThatSnapToPagesReachTheLastRowInAViewWiderThanARow) {
    TouchDriver d;
    auto list = std::make_shared<List>();
    // Three rows make 2040, and 2040 - 1361 = 679 would be the usual end of the scroll. Page 2
    // needs 1360, so the range must reach beyond that.
    list->setSize(1361, 300);  // two sample rows of 680 and one point
    auto across = std::make_shared<HorizontalLayout>();
    across->verticalAlign = VerticalAlign::Justify;
    list->setLayout(across);
    list->setSnapToPages(true);
    list->setItemRendererFactory(sized(680, 300));
    list->setDataProvider(rows(3));
    d.stage->addChild(list);
    list->validate();
    EXPECT_EQ(list->horizontalPageCount(), 3);
    // The order visits pages backwards and then jumps from the first to the last, so arriving does
    // not depend on the page before.
    for (int page : {2, 1, 0, 2}) {
        list->scrollToPageIndex(page, 0, 0);
        EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 680.f * float(page));
        EXPECT_EQ(list->horizontalPageIndex(), page);
    }
    list->scrollToDisplayIndex(1, 0);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    d.drag(600, 100, 550, 100, 5);  // a short flick leftwards: the next row
    d.frames(60);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 1360);
    // A vertical notch moves this horizontal list, and true says the list used it.
    EXPECT_TRUE(list->wheel(0, 1));  // a notch back
    d.frames(60);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    // Two rows fill the view as before: the second is still a page of its own.
    list->setDataProvider(rows(2));
    list->validate();
    // 2 * 680 = 1360 fits within 1361, so counting by overflow would give a single page.
    EXPECT_EQ(list->horizontalPageCount(), 2);
    list->scrollToPageIndex(1, 0, 0);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 680);
}

TEST(ListLayout, VerticalAndHorizontalGapsAndAlignment) {
    VerticalLayout v;
    v.gap = 10;
    v.horizontalAlign = HorizontalAlign::Justify;
    // Index 3 starts at 3 * (40 + 10) = 150, and Justify replaces the row's width of 100 with the
    // view's 300.
    auto r = v.itemRect(3, 10, {100, 40}, {300, 200});
    EXPECT_FLOAT_EQ(r.y, 150);
    EXPECT_FLOAT_EQ(r.width, 300);
    // 10 * 40 plus nine gaps of 10: there is no gap after the last row.
    EXPECT_FLOAT_EQ(v.contentSize(10, {100, 40}, {300, 200}).y, 490);
    HorizontalLayout h;
    h.gap = 5;
    EXPECT_FLOAT_EQ(h.itemRect(2, 10, {50, 40}, {300, 200}).x, 110);
    // The view spans 110 to 210. Item 2 covers 110 to 160, item 3 covers 165 to 215 and item 4
    // starts at 220, so the second number is one past the last item in view.
    auto range = h.visibleRange(10, {50, 40}, {100, 200}, {110, 0});
    EXPECT_EQ(range.first, 2);
    EXPECT_EQ(range.second, 4);
}
