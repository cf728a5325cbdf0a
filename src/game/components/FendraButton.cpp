/*
 * Builds a working button out of a laid-out sprite and adds press, inactive, glow and badge
 * behaviour to the base button. initialization takes the skin, icon and label out of the content
 * and hands them to the base class, which asks for them by state. State changes pass through
 * setCurrentState, where an inactive button stops them, and stateRedrawn turns the new state into
 * a scale. Glow and badge are optional children: draw adds a waiting badge and refits the glow,
 * while count signals alter the badge between draws.
 */
#include "game/components/FendraButton.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraStateWithToggleValueSelector.h"
#include "game/components/KiroSprite.h"
#include "game/components/ShowSprite.h"
#include "runtime/tween/TweenManager.h"

namespace game {

FendraButton::FendraButton(const ComponentServices& services)
    : clickSound_(services.clickSound), tweens_(services.tweens), glowSource_(services.glow) {
    // Registered first, so it runs before the screens' own tap handlers.
    conns_ += onTriggered().add([this] {
        // A tap counts as having seen the badge, so it hides, unless its isMan flag is set.
        if (badge_ && !badge_->isMan) badge_->setVisible(false);
        if (clickSound_) clickSound_->dispatch("button");
    });
}

FendraButton::~FendraButton() = default;

// Works out the button's area first, then shifts the parts into it, and sets pivot and position
// last because they need the final size. Without a skin, parts spanning x -20 to 80 and y -10 to
// 30 give left -20, top -10, w 100 and h 40. A label at x -15 then moves to 5, the pivot is (50,
// 20) and the position (30, 10).
void FendraButton::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    // The functions set below capture raw selector pointers, so the content must live as long as
    // the button.
    content_ = content;
    float w = 0, h = 0, left = 0, top = 0;
    auto* skin = dynamic_cast<FendraStateWithToggleValueSelector*>(content->getComponent("skin"));
    if (skin) {
        w = skin->width, h = skin->height;
        setSize(w, h);
        setStateToSkinFunction([skin](rt::Button& b, rt::ButtonState s, const rt::DisplayObjectPtr& old) {
            return skin->updateValue(b, s, old);
        });
    }
    auto* iconSelector = dynamic_cast<FendraStateWithToggleValueSelector*>(content->getComponent("icon"));
    if (!skin) {
        // No skin: the parts' own extent, wherever the layout put its origin, is the area
        // that takes touches; the parts move by (-left, -top) into it below. An icon
        // selector is a part too, though it left the content when it was built.
        rt::Rectangle b = content->getBounds(content.get());
        if (iconSelector) {
            const rt::Rectangle box{iconSelector->x, iconSelector->y, iconSelector->width, iconSelector->height};
            b = content->numChildren() > 0 ? b.unite(box) : box;
        }
        left = b.x, top = b.y, w = b.width, h = b.height;
        setSize(w, h);
    }
    setIconPosition("manual");
    if (auto* icon = iconSelector) {
        setIconOffset(icon->x - left, icon->y - top);
        setStateToIconFunction([icon](rt::Button& b, rt::ButtonState s, const rt::DisplayObjectPtr& old) {
            return icon->updateValue(b, s, old);
        });
    } else if (rt::DisplayObject* child = content->getChildByName("icon")) {
        // The shared pointer is taken before removeChild, so the icon survives losing its parent.
        auto icon = child->self();
        setIconOffset(icon->x() - left, icon->y() - top);
        content->removeChild(child);
        setDefaultIcon(icon);
    }
    if (rt::TextField* label = content->optionalChild<rt::TextField>("label")) {
        auto renderer = std::dynamic_pointer_cast<rt::TextField>(label->self());
        content->removeChild(label);
        renderer->setPosition(renderer->x() - left, renderer->y() - top);
        const std::string text = renderer->text();
        // The factory hands back this one text field on each call, so the label keeps the layout's
        // field and its place.
        setLabelFactory([renderer] { return renderer; }, true);
        setLabel(text);
    }
    // The centre: pivot and position together, so the parts stay where the layout drew them.
    setPivotX(w / 2);
    setPivotY(h / 2);
    setPosition(left + w / 2, top + h / 2);
    content->removeFromParent();
}

EditableProperties FendraButton::editableProperties() const {
    return {{"label", label()}, {"isEnabled", isEnabled()}, {"isDefault", isDefaultButton()}};
}

// Missing keys and values of the wrong JSON type are skipped, leaving the current setting; the
// type tests matter because get would throw on a mismatch.
void FendraButton::setEditableProperties(const EditableProperties& values) {
    if (auto it = values.find("label"); it != values.end() && it->second.is_string()) setLabel(it->second.get<std::string>());
    if (auto it = values.find("isEnabled"); it != values.end() && it->second.is_boolean()) setEnabled(it->second.get<bool>());
    if (auto it = values.find("isDefault"); it != values.end() && it->second.is_boolean())
        setDefaultButton(it->second.get<bool>());
}

void FendraButton::setActive(bool active) {
    if (!active) {
        // The guard in setCurrentState would swallow the change to Disabled if the button were
        // already frozen, so it is lifted for this one call and then set again. The enabled flag
        // is not touched.
        frozen_ = false;
        setCurrentState(rt::ButtonState::Disabled);
        frozen_ = true;
    } else {
        frozen_ = false;
        setCurrentState(rt::ButtonState::Up);
    }
    active_ = active;
}

void FendraButton::setCurrentState(rt::ButtonState s) {
    if (frozen_) return;  // inactive: no state change, so no press look either
    rt::Button::setCurrentState(s);
}

// Scaling happens around the centre pivot set in initialization, so a press shrinks the button in
// place. Without a tween manager the scale is applied at once.
void FendraButton::stateRedrawn(rt::ButtonState s) {
    const double scale = s == rt::ButtonState::Down ? kPressScale : 1.0;
    if (tweens_) {
        tweens_->to(*this, kPressSeconds, {{rt::Prop::ScaleX, scale}, {rt::Prop::ScaleY, scale}});
    } else {
        setScale(float(scale));
    }
}

void FendraButton::draw() {
    rt::Button::draw();
    // Runs after the base draw, and only once per badge, so later redraws don't add it again. At
    // an explicit width of 120 the badge sits at x 90.
    if (badge_ && !badgeAdded_) {
        badgeAdded_ = true;
        const float w = explicitWidth() ? *explicitWidth() : 0;
        badge_->setPosition(w - 30, 0);
        addChild(badge_);
    }
    fitGlow();
}

// Prefers the current skin's bounds and falls back to the explicit size; with neither, the glow
// keeps its old frame. A skin of 100 by 40 at (0, 0) gives a glow of 108 by 48 at (-4, -4).
void FendraButton::fitGlow() {
    if (!glow_) return;
    rt::Rectangle r;
    if (rt::DisplayObject* skin = currentSkin()) r = skin->getBounds(this);
    else if (explicitWidth() && explicitHeight()) r = {0, 0, *explicitWidth(), *explicitHeight()};
    if (r.empty()) return;
    glow_->setPosition(r.x - kGlowMargin, r.y - kGlowMargin);
    glow_->setWidth(r.width + 2 * kGlowMargin);
    glow_->setHeight(r.height + 2 * kGlowMargin);
}

void FendraButton::isShowFG(bool show) {
    if (!glow_) {
        // Hiding a glow that was never made costs nothing: the clip is created on the first
        // request to show it.
        if (!show) return;
        if (glowSource_) glow_ = glowSource_();
        if (!glow_) return;
        // The glow overlaps the button, so it must not take the touches meant for it.
        glow_->setTouchable(false);
        addChild(glow_);
        fitGlow();
    }
    glow_->setVisible(show);
}

void FendraButton::enableShowCount(ShowCountSignal& signal, std::string kind, BadgeCallback callback,
                                   std::shared_ptr<ShowSprite> badge) {
    countKind_ = std::move(kind);
    countCallback_ = std::move(callback);
    badge_ = std::move(badge);
    // Lets the next draw attach the badge just given.
    badgeAdded_ = false;
    invalidate();
    countConn_ = signal.add([this](std::string k, bool full, bool remove) { reactToCount(k, full, remove); });
    // Asks the callback for the badge's first state now, without waiting for a signal.
    reactToCount(ShowSprite::ALL, false, false);
}

// With countKind_ "mail", a "mail" signal sets the badge straight from `full`, "shop" is ignored,
// and ALL lets the callback decide. AVATAR also goes to the callback, but only for a button bound
// to that kind. A `remove` on a matching kind or on ALL hides the badge.
void FendraButton::reactToCount(const std::string& kind, bool full, bool remove) {
    if (!countCallback_ || !badge_) return;
    if (kind != ShowSprite::ALL && kind != countKind_) return;
    if (remove) {
        badge_->setVisible(false);
    } else if (kind != ShowSprite::ALL && kind != ShowSprite::AVATAR) {
        badge_->setMstate(full);
    } else {
        countCallback_(*badge_);
    }
}

}  // namespace game
