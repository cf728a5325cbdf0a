#pragma once
#include <cstdint>
#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/display/WheelTarget.h"
#include "runtime/signal/Signal.h"

namespace rt {

enum class ScrollPolicy { Auto, On, Off };

// A clipped view onto content that may be larger. A touch that drags further than
// kDragThreshold along a scrollable axis scrolls the content and is taken from the
// controls inside (a button under the finger then gets no tap). On release the content
// settles: on a page boundary when snapping to pages, else where it was let go. When
// snapping, every page can be scrolled to the view's start, the last one too.
// Animated scrolling runs on the display tree's frames, so only on the stage.
// The mouse wheel scrolls it by kWheelStep points a notch (a page when snapping to pages);
// a vertical wheel moves a scroller that only goes sideways.
class Scroller : public Control, public WheelTarget {
public:
    static constexpr float kDragThreshold = 10;
    static constexpr float kWheelStep = 80;

    Scroller();
    ~Scroller() override;

    float horizontalScrollPosition() const { return hPos_; }
    float verticalScrollPosition() const { return vPos_; }
    float maxHorizontalScrollPosition();
    float maxVerticalScrollPosition();
    // Positions are kept within 0..max.
    void setScrollPosition(float h, float v);
    // Moves there over `seconds` (0: at once); a later scroll or a drag replaces it.
    void scrollToPosition(float h, float v, double seconds);
    void scrollToPageIndex(int h, int v, double seconds);
    void stopScrolling();
    bool isScrolling() const { return animating_ || dragging_; }

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy p) { hPolicy_ = p; }
    void setVerticalScrollPolicy(ScrollPolicy p) { vPolicy_ = p; }

    bool snapToPages() const { return snap_; }
    void setSnapToPages(bool v) { snap_ = v; }
    // A page is the view's size unless set (0: unset).
    float pageWidth();
    float pageHeight();
    void setPageSize(float w, float h) { pageW_ = w, pageH_ = h; }
    int horizontalPageIndex();
    int verticalPageIndex();
    int horizontalPageCount();
    int verticalPageCount();

    void setBackgroundSkin(DisplayObjectPtr skin);
    double throwDuration() const { return throwSec_; }
    void setThrowDuration(double s) { throwSec_ = s; }

    Signal<>& onScroll() { return scroll_; }
    bool wheel(float dx, float dy) override;
    bool claimsTouch(int touchId) const override { return dragging_ && touchId == touchId_; }

    Sprite& viewport() { return *viewport_; }
    float contentWidth() const { return contentW_; }
    float contentHeight() const { return contentH_; }

protected:
    // The content's size for a view of the given size (negative: not set yet).
    virtual Point measureContent(float viewW, float viewH) = 0;
    // Called after every layout and scroll, with the view's size and scroll position set.
    virtual void layoutContent() {}
    void draw() override;
    std::shared_ptr<Sprite> viewport_;

private:
    static float lastPageStart(float content, float page);
    bool canScrollH();
    bool canScrollV();
    void handleTouch(TouchEvent& e);
    void applyPosition(float h, float v);
    void settle();
    void step(std::int64_t ms);

    float hPos_ = 0, vPos_ = 0, maxH_ = 0, maxV_ = 0;
    float contentW_ = 0, contentH_ = 0;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    bool snap_ = false;
    float pageW_ = 0, pageH_ = 0;
    DisplayObjectPtr background_;
    double throwSec_ = 0.5;

    int touchId_ = -1;
    bool dragging_ = false;
    Point start_{}, startPos_{};
    int startPageH_ = 0, startPageV_ = 0;

    bool animating_ = false;
    Point animFrom_{}, animTo_{};
    double animSec_ = 0, animElapsed_ = 0;
    Connection frameConn_, touchConn_;
    Signal<> scroll_;
};

}  // namespace rt
