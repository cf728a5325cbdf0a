/*
 * Builds a button from skin, icon and label, and turns touches into taps. Changes to its look call
 * invalidate(), and draw() later picks the parts for the current state, measures them and lays
 * them out. handleTouch() follows one touch at a time through touchId_, which is negative when no
 * press is running; it moves the state between Up and Down and calls onTap() when the touch ends
 * inside.
 */
#include "runtime/controls/Button.h"

namespace rt {

namespace {
// The enumerator's value is the index into skins_ and selectedSkins_, so both need room for each
// state.
int slot(ButtonState s) { return static_cast<int>(s); }
}  // namespace

Button::Button() {
    touchConn_ = onTouch().add([this](TouchEvent& e) { handleTouch(e); });
    removedConn_ = onRemovedFromStage().add([this] {
        // A press cannot end while off the stage.
        if (touchId_ >= 0) {
            touchId_ = -1;
            if (isEnabled()) setCurrentState(ButtonState::Up);
        }
    });
}

Button::~Button() = default;

void Button::setEnabled(bool v) {
    // Returning here also spares a running press when the value does not change.
    if (v == isEnabled()) return;
    Control::setEnabled(v);
    // Forgets the press, so a button switched off and on again under a finger does not tap when
    // that finger lifts.
    touchId_ = -1;
    setCurrentState(v ? ButtonState::Up : ButtonState::Disabled);
}

void Button::setCurrentState(ButtonState s) {
    if (s == state_) return;
    state_ = s;
    stateDirty_ = true;
    invalidate();
}

void Button::setDefaultSkin(DisplayObjectPtr s) {
    defaultSkin_ = std::move(s);
    invalidate();
}
void Button::setSkin(ButtonState st, DisplayObjectPtr s) {
    skins_[slot(st)] = std::move(s);
    invalidate();
}
void Button::setSelectedSkin(ButtonState st, DisplayObjectPtr s) {
    selectedSkins_[slot(st)] = std::move(s);
    invalidate();
}
void Button::setDefaultSelectedSkin(DisplayObjectPtr s) {
    defaultSelectedSkin_ = std::move(s);
    invalidate();
}
void Button::setStateToSkinFunction(StateFunction f) {
    skinFn_ = std::move(f);
    invalidate();
}
void Button::setDefaultIcon(DisplayObjectPtr icon) {
    defaultIcon_ = std::move(icon);
    invalidate();
}
void Button::setStateToIconFunction(StateFunction f) {
    iconFn_ = std::move(f);
    invalidate();
}
void Button::setIconPosition(std::string p) {
    iconPosition_ = std::move(p);
    invalidate();
}
// draw() uses the offset only when the icon position is "manual"; otherwise it centres the icon.
void Button::setIconOffset(float x, float y) {
    iconX_ = x, iconY_ = y;
    invalidate();
}

// The renderer is made for the first text that is not empty and then kept, so a later empty text
// just blanks it. With no factory, or one that returns null, a self-sizing TextField is used.
void Button::setLabel(std::string text) {
    label_ = std::move(text);
    if (!labelRenderer_ && !label_.empty()) {
        if (labelFactory_) labelRenderer_ = labelFactory_();
        if (!labelRenderer_) {
            labelRenderer_ = std::make_shared<TextField>(0, 0, std::string{}, std::string{}, 20, 0x000000);
            labelRenderer_->setAutoSize(AutoSize::Both);
        }
        labelRenderer_->setTouchable(false);
        addChild(labelRenderer_);
    }
    if (labelRenderer_) labelRenderer_->setText(label_);
    invalidate();
}

// Swaps the renderer at once. An empty factory leaves none until setLabel() next gets some text.
// With manualPosition the label is neither placed nor counted in the button's measured size.
void Button::setLabelFactory(LabelFactory f, bool manualPosition) {
    labelFactory_ = std::move(f);
    manualLabel_ = manualPosition;
    if (labelRenderer_) {
        removeChild(labelRenderer_.get());
        labelRenderer_.reset();
    }
    if (labelFactory_) {
        labelRenderer_ = labelFactory_();
        if (labelRenderer_) {
            labelRenderer_->setTouchable(false);
            labelRenderer_->setText(label_);
            addChild(labelRenderer_);
        }
    }
    invalidate();
}

void Button::setSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    stateDirty_ = true;
    invalidate();
    // Comes last, so listeners find the new selection already in place.
    change_.dispatch();
}

// A skin function has the final word, even when it returns null. Otherwise a selected button tries
// the state's selected skin, then the default selected one, before the plain skins. So a selected
// button in Down with only a default selected skin shows that one, even if a plain Down skin is
// set.
DisplayObjectPtr Button::skinFor(ButtonState s) {
    if (skinFn_) return skinFn_(*this, s, currentSkin_);
    if (selected_) {
        if (selectedSkins_[slot(s)]) return selectedSkins_[slot(s)];
        if (defaultSelectedSkin_) return defaultSelectedSkin_;
    }
    if (skins_[slot(s)]) return skins_[slot(s)];
    return defaultSkin_;
}

void Button::refreshSkin() {
    DisplayObjectPtr next = skinFor(state_);
    if (next == currentSkin_) return;
    // The parent check leaves alone a skin that has since been added somewhere else.
    if (currentSkin_ && currentSkin_->parent() == this) removeChild(currentSkin_.get());
    currentSkin_ = std::move(next);
    if (!currentSkin_) return;
    // Skins and icons take no touches: the button does, so swapping them mid-press
    // never strands a touch on a part that left the tree.
    currentSkin_->setTouchable(false);
    addChildAt(currentSkin_, 0);
    // Measured before layoutSkin() stretches the skin, and not again once set, so later skins are
    // fitted to the same base size. The bounds are in the skin's own space, hence the scale: 100
    // wide at scale 1.5 gives 150.
    if (skinBaseW_ < 0) {
        if (auto* c = dynamic_cast<Control*>(currentSkin_.get())) c->validate();
        Rectangle b = currentSkin_->getBounds(currentSkin_.get());
        skinBaseW_ = b.width * currentSkin_->scaleX();
        skinBaseH_ = b.height * currentSkin_->scaleY();
    }
}

void Button::refreshIcon() {
    DisplayObjectPtr next = iconFn_ ? iconFn_(*this, state_, currentIcon_) : defaultIcon_;
    if (next == currentIcon_) return;
    if (currentIcon_ && currentIcon_->parent() == this) removeChild(currentIcon_.get());
    currentIcon_ = std::move(next);
    if (!currentIcon_) return;
    currentIcon_->setTouchable(iconTouchable_);
    // Places the icon just above the skin: at index 1 when the skin is at 0, or at 0 when there is
    // no skin.
    int at = currentSkin_ && currentSkin_->parent() == this ? getChildIndex(currentSkin_.get()) + 1 : 0;
    addChildAt(currentIcon_, at);
}

void Button::draw() {
    if (stateDirty_) {
        // Cleared before the call, so a state change made inside stateRedrawn() marks the button
        // again.
        stateDirty_ = false;
        stateRedrawn(state_);
    }
    refreshSkin();
    refreshIcon();
    // A disabled skin of its own is the disabled look; without one the button dims.
    dimmed_ = state_ == ButtonState::Disabled && (!currentSkin_ || skinFor(ButtonState::Up) == currentSkin_);

    // The measured size is the larger of skin and label on each axis: a 120 by 40 skin with a 150
    // by 20 label gives 150 by 40.
    float mw = skinBaseW_ > 0 ? skinBaseW_ : 0, mh = skinBaseH_ > 0 ? skinBaseH_ : 0;
    if (labelRenderer_ && !manualLabel_) {
        mw = std::max(mw, labelRenderer_->width());
        mh = std::max(mh, labelRenderer_->height());
    }
    setActualSize(mw, mh);
    const float w = explicitWidth() ? *explicitWidth() : mw, h = explicitHeight() ? *explicitHeight() : mh;
    if (currentSkin_ && w > 0 && h > 0) layoutSkin(*currentSkin_, w, h);
    if (currentIcon_) {
        if (iconPosition_ == "manual") {
            currentIcon_->setPosition(iconX_, iconY_);
        } else {
            // Subtracting b.x allows for icons not drawn from their origin. With w 100, an icon at
            // x 0 whose 20 wide picture starts at -10 moves to 50, and so covers 40 to 60.
            Rectangle b = currentIcon_->getBounds(this);
            currentIcon_->setPosition(currentIcon_->x() + (w - b.width) / 2 - b.x, currentIcon_->y() + (h - b.height) / 2 - b.y);
        }
    }
    layoutLabel();
}

void Button::render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) {
    validate();  // the look of the state it is in now
    Control::render(painter, parentMatrix, dimmed_ ? parentAlpha * kDisabledAlpha : parentAlpha, parentBlend);
}

DisplayObject* Button::hitTest(Point local) {
    if (DisplayObject* hit = Control::hitTest(local)) return hit;
    // The icon's whole bounding box counts as the button, even where the normal test finds
    // nothing. This path goes past that test, so visibility, touchability and clipping are checked
    // here.
    if (!visible() || !touchable() || !currentIcon_ || !currentIcon_->visible()) return nullptr;
    if (clipRect() && !clipRect()->contains(local)) return nullptr;
    return currentIcon_->getBounds(this).contains(local) ? this : nullptr;
}

void Button::layoutSkin(DisplayObject& skin, float w, float h) {
    skin.setPosition(0, 0);
    resize(skin, w, h);
}

void Button::layoutLabel() {
    if (!labelRenderer_ || manualLabel_) return;
    const float w = explicitWidth() ? *explicitWidth() : std::max(skinBaseW_, 0.f);
    const float h = explicitHeight() ? *explicitHeight() : std::max(skinBaseH_, 0.f);
    labelRenderer_->setPosition((w - labelRenderer_->width()) / 2, (h - labelRenderer_->height()) / 2);
}

void Button::press() {
    if (!acceptsKeyPress()) return;
    auto keep = self();  // a tap handler may drop the last reference
    onTap();
}

void Button::onTap() {
    // Listeners here still see the old selection; a toggle button flips after they return.
    triggered_.dispatch();
    if (toggle_) setSelected(!selected_);
}

void Button::handleTouch(TouchEvent& e) {
    auto keep = self();  // a tap handler may drop the last reference
    if (!isEnabled()) {
        touchId_ = -1;
        return;
    }
    // A touch that begins here starts a press (also when a stale one was never ended).
    if (const Touch* t = e.getTouch(this, TouchPhase::Began); t && (touchId_ < 0 || t->id == touchId_)) {
        if (touchClaimedAbove(this, t->id)) return;
        touchId_ = t->id;
        setCurrentState(ButtonState::Down);
        return;
    }
    if (touchId_ < 0) return;
    const Touch* t = nullptr;
    // Matched by id, so other fingers neither move nor end this press.
    for (auto& x : e.touches())
        if (x.id == touchId_) t = &x;
    if (!t || t->phase == TouchPhase::Stationary) return;
    // A claim made during the press cancels it: the button goes Up and the later lift does not
    // tap.
    if (touchClaimedAbove(this, touchId_)) {
        touchId_ = -1;
        setCurrentState(ButtonState::Up);
        return;
    }
    const bool inside = touchInside(t->global());
    if (t->phase == TouchPhase::Moved) {
        // Sliding off only changes the look. touchId_ is kept, so sliding back shows Down again
        // and a lift inside still taps.
        setCurrentState(inside ? ButtonState::Down : ButtonState::Up);
    } else if (t->phase == TouchPhase::Ended) {
        // The press is closed before onTap(), since a handler may disable the button and setting
        // Up afterwards would overwrite that state.
        touchId_ = -1;
        setCurrentState(ButtonState::Up);
        if (inside) onTap();
    }
}

}  // namespace rt
