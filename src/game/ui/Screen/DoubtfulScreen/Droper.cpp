/*
 * Implements one position of the formation, with its hero card, its lock state and its part in
 * dragging. setHero() stores the hero and redraws the card, and touched() follows a press through
 * its moves to the release, which becomes a tap or a drop. The Drag object is shared with the
 * other positions: its source names the position being dragged, and while that is set no other
 * position can start a drag.
 */
#include "game/ui/Screen/DoubtfulScreen/Droper.h"

#include <string>

#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"

namespace game {

Droper::Droper(std::shared_ptr<KiroSprite> face, Drag& drag) : face_(std::move(face)), drag_(drag) {
    if (face_) {
        setName(face_->name());
        // The position moves from the sprite to this object and the sprite goes to 0,0, or the
        // offset would count twice: a sprite at 120,80 would appear at 240,160.
        setX(face_->x());
        setY(face_->y());
        face_->setX(0);
        face_->setY(0);
        addChild(face_);
        spradd_ = face_->getSprite("spradd");
        model_ = face_->getSprite("model");
        if (spradd_) {
            label_ = spradd_->getTextField("label");
            addHero_ = spradd_->getChild<rt::DisplayObject>("addHero");
            suo_ = spradd_->getChild<rt::DisplayObject>("suo");
        }
    }
    touch_ = onTouch().add([this](rt::TouchEvent& e) { touched(e); });
}

Droper::~Droper() {
    // The shared Drag outlives a single position, and a source left pointing here would dangle and
    // block later drags.
    if (drag_.source == this) drag_.source = nullptr;
}

// A hero record with ID 0 counts as empty just as a null pointer does.
bool Droper::empty() const { return !activeHero || activeHero->HeroID() == 0; }

void Droper::setHero(std::shared_ptr<HeroFightInfo> hero, std::int32_t level, std::int32_t playerLevel) {
    activeHero = std::move(hero);
    openLevel = level;
    // Needs activeHero and openLevel already set, since it reads both.
    lockCheck(playerLevel);
    if (spradd_) spradd_->setVisible(empty());
    if (!model_) return;
    model_->removeChildren();
    if (auto card = makeCard()) model_->addChild(card);
}

void Droper::lockCheck(std::int32_t playerLevel) {
    // With openLevel 20, a player at level 15 sees the label "20级解锁" and suo_, while at level 20
    // the label is cleared and addHero_ appears if the position is empty.
    couldPush = playerLevel >= openLevel;
    if (label_) label_->setText(couldPush ? std::string() : std::to_string(openLevel) + "级解锁");
    if (addHero_) addHero_->setVisible(couldPush && empty());
    if (suo_) suo_->setVisible(!couldPush);
}

rt::DisplayObjectPtr Droper::makeCard() const {
    const Hero* row = activeHero && !empty() ? activeHero->hero() : nullptr;
    // Having no hero or no table row gives a hidden sprite instead of null, so an empty position
    // can be dragged like a filled one.
    if (!row) {
        // The card of an empty view shows nothing.
        auto none = std::make_shared<KiroSprite>();
        none->setVisible(false);
        return none;
    }
    const auto& rec = *activeHero->sHeroInfoToClient;
    return IntegrateManager::getHeroCard(*row, rec.dwLevel, rec.dwClass);
}

void Droper::touched(rt::TouchEvent& e) {
    if (e.getTouch(this, rt::TouchPhase::Began)) {
        pressed_ = true;
        return;
    }
    if (const rt::Touch* m = e.getTouch(this, rt::TouchPhase::Moved)) {
        if (!pressed_) return;
        if (!drag_.source && drag_.layer && model_) {
            drag_.source = this;
            drag_.avatar = makeCard();
            // The avatar lies under the finger and must not take the touches itself.
            drag_.avatar->setTouchable(false);
            if (auto* layer = dynamic_cast<rt::DisplayObjectContainer*>(drag_.layer)) layer->addChild(drag_.avatar);
            model_->setAlpha(0);
        }
        if (drag_.source == this && drag_.avatar && drag_.layer) {
            // Held by its top-left corner, half the card holder up and left of the finger.
            const rt::Rectangle holder = model_->getBounds(model_);
            const rt::Point at = drag_.layer->globalToLocal(m->global());
            // With a holder of 100 by 140 and the finger at 300,200, the avatar goes to 250,130.
            drag_.avatar->setX(at.x - holder.width / 2);
            drag_.avatar->setY(at.y - holder.height / 2);
        }
        return;
    }
    const rt::Touch* end = e.getTouch(this, rt::TouchPhase::Ended);
    if (!end || !pressed_) return;
    pressed_ = false;
    Droper* over = drag_.targetAt ? drag_.targetAt(end->global()) : nullptr;
    // Read before endDrag(), which clears the source.
    const bool dragging = drag_.source == this;
    if (dragging) endDrag();
    // A release over the starting position is a tap even after a drag that wandered off and came
    // back.
    if (over == this) {
        if (drag_.tapped) drag_.tapped(*this);
    } else if (dragging && over && drag_.dropped) {
        // Requires a real drag, so a press that found another drag in progress drops nothing.
        drag_.dropped(*this, *over);
    }
}

void Droper::endDrag() {
    if (drag_.avatar) drag_.avatar->removeFromParent();
    drag_.avatar.reset();
    drag_.source = nullptr;
    if (model_) model_->setAlpha(1);
}

}  // namespace game
