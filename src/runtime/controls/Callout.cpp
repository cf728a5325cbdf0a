/*
 * Wraps content in a padded box, places that box on one side of an origin object with an arrow
 * facing it, and leaves the pop-up layer on a touch outside. show() sets everything up, adds the
 * callout to the layer and places it last, as placement needs a stage, a parent and a measured
 * size. draw() only sizes and stacks the parts, while positionRelativeToOrigin() picks the side
 * and the arrow. A close comes from close() or from leaving the stage, and closed_ lets the signal
 * fire once for both.
 */
#include "runtime/controls/Callout.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

namespace {
// Indexes into arrows_, in the order setArrowSkins fills it.
enum { kTop, kBottom, kLeft, kRight };
Point sizeOf(DisplayObject* o) {
    // An arrow that was not supplied measures zero, so placement needs no separate case for it.
    if (!o) return {0, 0};
    Rectangle b = o->getBounds(o->parent());
    return {b.width, b.height};
}
}  // namespace

Callout::Callout() {
    added_ = onAddedToStage().add([this] { watchStage(); });
    removed_ = onRemovedFromStage().add([this] {
        stageTouch_.disconnect();
        // Leaving the layer by any road is a close.
        if (!closed_) {
            closed_ = true;
            close_.dispatch();
        }
    });
}

Callout::~Callout() = default;

std::shared_ptr<Callout> Callout::show(PopUpManager& popUps, DisplayObjectPtr content, DisplayObject& origin,
                                       CalloutDirection direction, bool modal, PopUpManager::OverlayFactory overlay) {
    auto c = std::make_shared<Callout>();
    c->setContent(std::move(content));
    c->setOrigin(&origin);
    c->setSupportedDirection(direction);
    popUps.addPopUp(c, modal, false, std::move(overlay));
    c->positionRelativeToOrigin();
    return c;
}

void Callout::setContent(DisplayObjectPtr content) {
    // Content that has meanwhile been moved into another container is left there.
    if (content_ && content_->parent() == this) removeChild(content_.get());
    content_ = std::move(content);
    if (content_) addChild(content_);
    invalidate();
}

void Callout::setBackgroundSkin(DisplayObjectPtr s) {
    if (background_ && background_->parent() == this) removeChild(background_.get());
    background_ = std::move(s);
    if (background_) addChildAt(background_, 0);
    invalidate();
}

void Callout::setArrowSkins(DisplayObjectPtr top, DisplayObjectPtr bottom, DisplayObjectPtr left, DisplayObjectPtr right) {
    DisplayObjectPtr next[4] = {std::move(top), std::move(bottom), std::move(left), std::move(right)};
    for (int i = 0; i < 4; ++i) {
        if (arrows_[i] && arrows_[i]->parent() == this) removeChild(arrows_[i].get());
        arrows_[i] = std::move(next[i]);
        if (arrows_[i]) {
            // Hidden until a placement shows the one arrow that faces the origin.
            arrows_[i]->setVisible(false);
            addChild(arrows_[i]);
        }
    }
    invalidate();
}

void Callout::setOrigin(DisplayObject* origin) {
    // Held weakly: once the origin is destroyed, placement does nothing.
    origin_ = origin ? origin->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

void Callout::watchStage() {
    Stage* s = stage();
    if (!s) return;
    stageTouch_ = s->onTouch().add([this](TouchEvent& e) {
        if (closed_) return;
        for (auto& t : e.touches()) {
            const bool began = t.phase == TouchPhase::Began, ended = t.phase == TouchPhase::Ended;
            if (!(began && closeOnTouchBeganOutside) && !(ended && closeOnTouchEndedOutside)) continue;
            auto target = t.target.lock();
            bool inside = false;
            // A touch whose target is gone has no chain to walk, so it counts as outside.
            for (DisplayObject* o = target.get(); o; o = o->parent())
                if (o == this) inside = true;
            if (!inside) {
                close();
                return;
            }
        }
    });
}

void Callout::close() {
    if (closed_) return;
    // Leaving the layer may drop the last outside reference, and close_ is still needed after
    // that.
    auto keep = self();
    // Set before the removal, so the removed-from-stage handler finds it set and does not dispatch
    // a second time.
    closed_ = true;
    stageTouch_.disconnect();
    removeFromParent();  // the pop-up layer lets go of a pop-up that leaves its parent
    close_.dispatch();
}

void Callout::draw() {
    Point c = sizeOf(content_.get());
    const float w = c.x + 2 * padding, h = c.y + 2 * padding;
    if (content_) {
        Rectangle b = content_->getBounds(this);
        // Moves the content's visible corner, not its own origin, to the padding. With x 0, bounds
        // starting at -5 and padding 10, x becomes 15 and the bounds start at 10.
        content_->setPosition(content_->x() + padding - b.x, content_->y() + padding - b.y);
    }
    if (background_) {
        background_->setPosition(0, 0);
        resize(*background_, w, h);
    }
    setActualSize(w, h);
}

void Callout::positionRelativeToOrigin() {
    auto origin = origin_.lock();
    Stage* s = stage();
    if (!origin || !s || !parent()) return;
    validate();
    const Rectangle o = origin->getBounds(s);
    const float w = actualWidth(), h = actualHeight();
    const float sw = s->stageWidth(), sh = s->stageHeight();
    const Point at = sizeOf(arrows_[kTop].get()), ab = sizeOf(arrows_[kBottom].get());
    const Point al = sizeOf(arrows_[kLeft].get()), ar = sizeOf(arrows_[kRight].get());
    // Room left on each side after the gap and the arrow used there. With a stage 600 high, an
    // origin ending at 200, a gap of 10 and an arrow 20 high, below is 370.
    const float below = sh - o.bottom() - gap - at.y, above = o.y - gap - ab.y;
    const float rightRoom = sw - o.right() - gap - al.x, leftRoom = o.x - gap - ar.x;

    CalloutDirection d = direction_;
    if (d == CalloutDirection::Any) {
        if (below >= h) d = CalloutDirection::Down;
        else if (above >= h) d = CalloutDirection::Up;
        else if (rightRoom >= w) d = CalloutDirection::Right;
        else if (leftRoom >= w) d = CalloutDirection::Left;
        else {
            // Nothing fits, so the side with the largest room is taken; ties go in the order
            // below, above, right, left.
            const float best = std::max({below, above, rightRoom, leftRoom});
            d = best == below ? CalloutDirection::Down : best == above ? CalloutDirection::Up
                : best == rightRoom ? CalloutDirection::Right : CalloutDirection::Left;
        }
    }
    placed_ = d;
    float x = 0, y = 0;
    const float cx = o.x + o.width / 2, cy = o.y + o.height / 2;
    switch (d) {
        case CalloutDirection::Down: x = cx - w / 2, y = o.bottom() + gap + at.y; break;
        case CalloutDirection::Up: x = cx - w / 2, y = o.y - gap - ab.y - h; break;
        case CalloutDirection::Right: x = o.right() + gap + al.x, y = cy - h / 2; break;
        default: x = o.x - gap - ar.x - w, y = cy - h / 2; break;
    }
    // Keeps the callout on the stage. The inner max stops the upper limit from dropping under 0,
    // which std::clamp does not allow; a callout wider than the stage starts at 0.
    x = std::clamp(x, 0.f, std::max(0.f, sw - w));
    y = std::clamp(y, 0.f, std::max(0.f, sh - h));
    for (auto& a : arrows_)
        if (a) a->setVisible(false);
    auto arrow = [&](int i, float ax, float ay) {
        if (!arrows_[i]) return;
        arrows_[i]->setVisible(true);
        arrows_[i]->setPosition(ax, ay);
    };
    switch (d) {
        // The arrow follows the origin's centre even when the box was shifted. With stage width
        // 400, w 300 and cx 380, x is clamped from 230 to 100, and an arrow 20 wide sits at 380 -
        // 100 - 10 = 270, within its limit of 280.
        case CalloutDirection::Down: arrow(kTop, std::clamp(cx - x - at.x / 2, 0.f, std::max(0.f, w - at.x)), -at.y); break;
        case CalloutDirection::Up: arrow(kBottom, std::clamp(cx - x - ab.x / 2, 0.f, std::max(0.f, w - ab.x)), h); break;
        case CalloutDirection::Right: arrow(kLeft, -al.x, std::clamp(cy - y - al.y / 2, 0.f, std::max(0.f, h - al.y))); break;
        default: arrow(kRight, w, std::clamp(cy - y - ar.y / 2, 0.f, std::max(0.f, h - ar.y))); break;
    }
    // Stage coordinates into the parent's.
    Point p = parent()->globalToLocal({x, y});
    setPosition(p.x, p.y);
}

}  // namespace rt
