/*
 * Keeps hero cards on an ellipse governed by one angle, pos. turn() tweens pos to a multiple of
 * the card step, and place() derives each card's scale, position and depth from it every frame. A
 * named delay turns the carousel by itself; touching cancels that delay and releasing schedules it
 * again.
 */
#include "game/ui/other/TurntableList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/model/game/HeroFightInfo.h"
#include "runtime/display/Touch.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr rt::Prop kPos = rt::customProp(0);
}

TurntableList::TurntableList(GameAssetManager* assets, rt::TweenManager* tweens, CardFactory makeCard,
                             double turnWidth, double turnHeight)
    : turnWidth(turnWidth), turnHeight(turnHeight), assets_(assets), tweens_(tweens), makeCard_(std::move(makeCard)) {
    // Ties the custom property to pos, so the tween in turn() can drive the angle directly.
    bindTweenProperty(kPos, pos);
    conns_ += onTouch().add([this](rt::TouchEvent& e) { touched(e); });
    conns_ += onEnterFrame().add([this](std::int64_t) { place(); });
    // The return to login removes every tween: each show of the home screen starts the turn again.
    conns_ += onAddedToStage().add([this] { scheduleAutoTurn(); });
    scheduleAutoTurn();
}

TurntableList::~TurntableList() = default;

void TurntableList::add(Hero hero) {
    if (!hero) return;
    rt::DisplayObjectPtr card = makeCard_ ? makeCard_(*hero) : nullptr;
    // An empty sprite stands in when no card is made, so the hero still has a slot on the ellipse.
    if (!card) card = std::make_shared<rt::Sprite>();
    addChild(card);
    cards_.emplace_back(std::move(card), std::move(hero));
    // The step depends on the card count and must follow every addition: four cards give about
    // 1.571 radians.
    step_ = 2 * std::numbers::pi / double(cards_.size());
}

void TurntableList::clear() {
    for (auto& [card, hero] : cards_) {
        card->removeFromParent();
    }
    cards_.clear();
}

void TurntableList::turn(bool next) {
    if (cards_.empty() || step_ <= 0) {
        pos = 0;
        return;
    }
    // The 0.1 pushes a settled angle past its own multiple. With a step of 1.571, going on from 0
    // gives 1.571 and going back gives -1.571. From 0.8, in mid-turn, going on still aims at
    // 1.571, so repeated drag events do not skip cards.
    const double to = next ? std::ceil((pos + 0.1) / step_) * step_ : std::floor((pos - 0.1) / step_) * step_;
    posTween_.kill();
    if (tweens_)
        posTween_ = tweens_->to(*this, kStepSeconds, {{kPos, to}});
    else
        pos = to;
}

void TurntableList::place() {
    const std::size_t n = cards_.size();
    if (n == 0) return;
    order_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        rt::DisplayObject& card = *cards_[i].first;
        const double theta = pos + 2 * std::numbers::pi * double(i) / double(n);
        // The scale runs from 1 at the front (cosine 1) through 0.75 at the sides to 0.5 at the
        // back.
        const double scale = 0.5 + (std::cos(theta) + 1) / 4;
        card.setScaleX(float(scale));
        card.setScaleY(float(scale));
        // Uses the width after scaling, so the scale must be set before the position.
        card.setX(float(std::sin(theta) * turnWidth + (kBoxWidth - card.width()) / 2));
        card.setY(float(std::cos(theta) * turnHeight + (kBoxHeight - card.height()) / 2));
        order_.push_back(&card);
    }
    // Smaller cards go first and are drawn behind. The stable sort keeps cards of equal scale in
    // insertion order, so they do not swap depth arbitrarily.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const rt::DisplayObject* a, const rt::DisplayObject* b) { return a->scaleX() < b->scaleX(); });
    // Children already at their index are left alone, which spares reordering on frames where the
    // depth order holds.
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (getChildAt(int(i)) != order_[i]) setChildIndex(order_[i], int(i));
}

void TurntableList::scheduleAutoTurn() {
    if (!tweens_) return;
    // Replaces the pending delay, so scheduling from the constructor, the stage or a touch does
    // not stack up turns.
    tweens_->cancel(kDelayName);
    // The tweens may outlive the carousel: the call goes with it.
    life_.delayedCall(*tweens_, kDelayName, kAutoTurnSeconds, [this] { autoTurn(); });
}

void TurntableList::autoTurn() {
    turn(true);
    scheduleAutoTurn();
}

void TurntableList::touched(rt::TouchEvent& e) {
    if (const rt::Touch* t = e.getTouch(this, rt::TouchPhase::Began)) {
        (void)t;
        // Mode 0 marks a possible tap; the first move changes it to 1, and the release then
        // selects no hero.
        touchMode_ = 0;
        if (tweens_) tweens_->cancel(kDelayName);
    } else if (const rt::Touch* m = e.getTouch(this, rt::TouchPhase::Moved)) {
        turn(m->globalX > m->previousGlobalX);
        touchMode_ = 1;
    } else if (const rt::Touch* end = e.getTouch(this, rt::TouchPhase::Ended)) {
        if (touchMode_ == 0) {
            auto target = end->target.lock();
            rt::DisplayObject* parent = target ? target->parent() : nullptr;
            // Copied: a listener may clear the carousel.
            auto cards = cards_;
            for (auto& [card, hero] : cards)
                if (card.get() == parent) touchSignal.dispatch(hero);
        }
        scheduleAutoTurn();
    }
}

}  // namespace game
