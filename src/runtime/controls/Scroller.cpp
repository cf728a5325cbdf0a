/*
 * Content sits in a viewport child that moves opposite to the scroll position inside a clip
 * rectangle. draw() measures the content and sets the scroll limits; drags, the wheel and timed
 * scrolls then all move through applyPosition(), which clamps to those limits, lays out and
 * signals. Code that needs the limits calls validate() first. With snapping on, a finished drag or
 * a wheel notch becomes a timed scroll to a page start.
 */
#include "runtime/controls/Scroller.h"

#include <algorithm>
#include <cmath>

namespace rt {

Scroller::Scroller() : viewport_(std::make_shared<Sprite>()) {
    addChild(viewport_);
    touchConn_ = onTouch().add([this](TouchEvent& e) { handleTouch(e); });
}

Scroller::~Scroller() = default;

float Scroller::maxHorizontalScrollPosition() {
    // The limit is computed in draw(), so a pending layout has to run first.
    validate();
    return maxH_;
}

float Scroller::maxVerticalScrollPosition() {
    validate();
    return maxV_;
}

void Scroller::setBackgroundSkin(DisplayObjectPtr skin) {
    if (background_ && background_->parent() == this) removeChild(background_.get());
    background_ = std::move(skin);
    // Index 0 keeps the background beneath the viewport.
    if (background_) addChildAt(background_, 0);
    invalidate();
}

float Scroller::pageWidth() { return pageW_ > 0 ? pageW_ : actualWidth(); }
float Scroller::pageHeight() { return pageH_ > 0 ? pageH_ : actualHeight(); }

int Scroller::horizontalPageIndex() {
    const float p = pageWidth();
    // The nearest page: with pages of 200, position 260 is page 1 and 310 is page 2.
    return p > 0 ? int(std::lround(hPos_ / p)) : 0;
}
int Scroller::verticalPageIndex() {
    const float p = pageHeight();
    return p > 0 ? int(std::lround(vPos_ / p)) : 0;
}
int Scroller::horizontalPageCount() {
    const float p = pageWidth();
    // A limit of 600 with pages of 200 gives 4 pages. The small slack keeps a rounding error such
    // as 3.0001 from adding a fifth.
    return p > 0 ? std::max(1, int(std::ceil(maxHorizontalScrollPosition() / p - 1e-3f)) + 1) : 1;
}
int Scroller::verticalPageCount() {
    const float p = pageHeight();
    return p > 0 ? std::max(1, int(std::ceil(maxVerticalScrollPosition() / p - 1e-3f)) + 1) : 1;
}

float Scroller::lastPageStart(float content, float page) {
    if (page <= 0 || content <= page) return 0;
    // Content of 450 in pages of 200 fills three, so the last starts at 400.
    return (std::ceil(content / page - 1e-3f) - 1) * page;
}

bool Scroller::canScrollH() {
    if (hPolicy_ == ScrollPolicy::Off) return false;
    // On lets a drag begin even when the content fits; the position is still clamped.
    return hPolicy_ == ScrollPolicy::On || maxHorizontalScrollPosition() > 0;
}
bool Scroller::canScrollV() {
    if (vPolicy_ == ScrollPolicy::Off) return false;
    return vPolicy_ == ScrollPolicy::On || maxVerticalScrollPosition() > 0;
}

void Scroller::applyPosition(float h, float v) {
    h = std::clamp(h, 0.f, maxH_);
    v = std::clamp(v, 0.f, maxV_);
    // No move, no signal: pushing against an edge doesn't raise scroll again.
    if (h == hPos_ && v == vPos_) return;
    hPos_ = h, vPos_ = v;
    viewport_->setPosition(-hPos_, -vPos_);
    // Laid out before the signal, so listeners find the content in place for the new position.
    layoutContent();
    scroll_.dispatch();
}

void Scroller::setScrollPosition(float h, float v) {
    validate();
    applyPosition(h, v);
}

void Scroller::stopScrolling() {
    animating_ = false;
    frameConn_.disconnect();
}

void Scroller::scrollToPosition(float h, float v, double seconds) {
    validate();
    stopScrolling();
    if (seconds <= 0) {
        applyPosition(h, v);
        return;
    }
    animFrom_ = {hPos_, vPos_};
    // Kept as asked for; applyPosition() clamps each frame, so limits that change during the
    // scroll are respected.
    animTo_ = {h, v};
    animSec_ = seconds;
    animElapsed_ = 0;
    animating_ = true;
    frameConn_ = onEnterFrame().add([this](std::int64_t ms) { step(ms); });
}

void Scroller::scrollToPageIndex(int h, int v, double seconds) {
    scrollToPosition(float(h) * pageWidth(), float(v) * pageHeight(), seconds);
}

bool Scroller::wheel(float dx, float dy) {
    if (!isEnabled()) return false;
    validate();
    const bool h = canScrollH(), v = canScrollV();
    // A plain vertical wheel drives a scroller that only moves sideways: dy of -1 becomes dx of 1,
    // one step right.
    if (!v && h && dx == 0) dx = -dy, dy = 0;
    if (!(h && dx != 0) && !(v && dy != 0)) return false;
    if (dragging_) return true;  // the finger has it
    if (!h) dx = 0;
    if (!v) dy = 0;
    if (snap_) {
        // From where a running page change is heading, so quick notches add up.
        const Point from = animating_ ? animTo_ : Point{hPos_, vPos_};
        const float pw = pageWidth(), ph = pageHeight();
        int hp = pw > 0 ? int(std::lround(from.x / pw)) : 0, vp = ph > 0 ? int(std::lround(from.y / ph)) : 0;
        // Only the sign of the notch counts, so a large delta still moves one page. A second notch
        // while heading for page 2 aims at page 3.
        hp = std::clamp(hp + (dx > 0) - (dx < 0), 0, horizontalPageCount() - 1);
        vp = std::clamp(vp - (dy > 0) + (dy < 0), 0, verticalPageCount() - 1);
        scrollToPosition(std::min(float(hp) * pw, maxH_), std::min(float(vp) * ph, maxV_), throwDuration());
    } else {
        stopScrolling();
        // The signs differ: positive dx raises the horizontal position, positive dy lowers the
        // vertical one.
        applyPosition(hPos_ + dx * kWheelStep, vPos_ - dy * kWheelStep);
    }
    return true;
}

void Scroller::step(std::int64_t ms) {
    if (!animating_) return;
    validate();
    animElapsed_ += double(ms) / 1000.0;
    double t = std::min(1.0, animElapsed_ / animSec_);
    double e = 1 - std::pow(1 - t, 3);  // ease out
    float h = float(animFrom_.x + (animTo_.x - animFrom_.x) * e);
    float v = float(animFrom_.y + (animTo_.y - animFrom_.y) * e);
    // Stopped before the last move, because a scroll listener may start a new animation that a
    // later stop would cancel.
    if (t >= 1) stopScrolling();
    applyPosition(h, v);
}

void Scroller::draw() {
    // -1 stands for an axis without an explicit size, where the content's own size is used below.
    const float ew = explicitWidth() ? *explicitWidth() : -1, eh = explicitHeight() ? *explicitHeight() : -1;
    Point content = measureContent(ew, eh);
    contentW_ = content.x, contentH_ = content.y;
    setActualSize(contentW_, contentH_);
    const float w = ew >= 0 ? ew : contentW_, h = eh >= 0 ? eh : contentH_;
    maxH_ = std::max(0.f, contentW_ - w);
    maxV_ = std::max(0.f, contentH_ - h);
    if (snap_) {
        // Every page can be brought to the view's start, also where a page is narrower
        // than the view and the content ends within it.
        maxH_ = std::max(maxH_, lastPageStart(contentW_, pageWidth()));
        // Content 300 high in a view of 400 doesn't overflow, yet with pages of 100 the limit
        // becomes 200, the start of the third page.
        maxV_ = std::max(maxV_, lastPageStart(contentH_, pageHeight()));
    }
    // Content may have shrunk since the last layout. This correction moves the viewport without
    // raising the scroll signal.
    hPos_ = std::clamp(hPos_, 0.f, maxH_);
    vPos_ = std::clamp(vPos_, 0.f, maxV_);
    setClipRect(Rectangle{0, 0, w, h});
    if (background_) {
        background_->setPosition(0, 0);
        resize(*background_, w, h);
    }
    viewport_->setPosition(-hPos_, -vPos_);
    layoutContent();
}

void Scroller::handleTouch(TouchEvent& e) {
    // Held for the whole call, as a scroll listener run from here may release the scroller.
    auto keep = self();
    if (!isEnabled()) return;
    // One finger at a time drives the scroller; others are ignored until it ends.
    if (const Touch* t = e.getTouch(this, TouchPhase::Began); t && (touchId_ < 0 || t->id == touchId_)) {
        touchId_ = t->id;
        dragging_ = false;
        start_ = t->global();
        startPos_ = {hPos_, vPos_};
        // settle() compares against the page where the drag began.
        startPageH_ = horizontalPageIndex();
        startPageV_ = verticalPageIndex();
        if (animating_) stopScrolling();
        return;
    }
    if (touchId_ < 0) return;
    const Touch* t = nullptr;
    for (auto& x : e.touches())
        if (x.id == touchId_) t = &x;
    if (!t || t->phase == TouchPhase::Stationary) return;
    // Drag distances in this scroller's own units.
    Point a = globalToLocal(start_), b = globalToLocal(t->global());
    const float dx = b.x - a.x, dy = b.y - a.y;
    const bool h = canScrollH(), v = canScrollV();
    // Only axes that can scroll count towards the threshold, and once passed it stays passed until
    // the finger lifts.
    if (!dragging_ && ((h && std::fabs(dx) > kDragThreshold) || (v && std::fabs(dy) > kDragThreshold))) dragging_ = true;
    // Worked out from the start of the drag, not step by step, so clamping at an edge adds no
    // drift: start 100 and a finger 30 to the right gives 70.
    if (dragging_) applyPosition(h ? startPos_.x - dx : hPos_, v ? startPos_.y - dy : vPos_);
    if (t->phase == TouchPhase::Ended) {
        // Copied because the drag state is cleared before settle() starts its scroll.
        const bool dragged = dragging_;
        touchId_ = -1;
        dragging_ = false;
        if (dragged) settle();
    }
}

void Scroller::settle() {
    if (!snap_) return;
    const float pw = pageWidth(), ph = pageHeight();
    int hp = horizontalPageIndex(), vp = verticalPageIndex();
    // A deliberate flick moves at least one page even when it was short.
    const float dh = hPos_ - startPos_.x, dv = vPos_ - startPos_.y;
    // With pages of 200, a drag from 0 to 60 still rounds to page 0; if 60 is over twice the
    // threshold, it goes to page 1. A drag that already reached another page gets no extra step.
    if (hp == startPageH_ && std::fabs(dh) > 2 * kDragThreshold) hp += dh > 0 ? 1 : -1;
    if (vp == startPageV_ && std::fabs(dv) > 2 * kDragThreshold) vp += dv > 0 ? 1 : -1;
    hp = std::clamp(hp, 0, horizontalPageCount() - 1);
    vp = std::clamp(vp, 0, verticalPageCount() - 1);
    // The last page may start past the limit: with pages of 200 and a limit of 250, page 2 would
    // be 400 and is cut to 250.
    scrollToPosition(std::min(float(hp) * pw, maxH_), std::min(float(vp) * ph, maxV_), throwDuration());
}

}  // namespace rt
