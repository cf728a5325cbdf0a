#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/controls/Control.h"
#include "runtime/display/TextField.h"
#include "runtime/signal/Signal.h"

namespace rt {

enum class ButtonState { Up, Down, Hover, Disabled };

// A button: a skin per state (with selected variants when it toggles), an optional icon
// and label. A touch that begins on it presses it (down); moving off shows it up again
// and moving back presses it again; releasing over it is a tap, which fires triggered
// (and, for a toggle, flips the selection). A touch taken by a scroller above it, or one
// released outside it, is no tap. In the disabled state a button whose skin has no look
// of its own for it is drawn dimmed, skin, icon and label together.
class Button : public Control {
public:
    using StateFunction = std::function<DisplayObjectPtr(Button&, ButtonState, const DisplayObjectPtr& old)>;
    using LabelFactory = std::function<std::shared_ptr<TextField>()>;

    Button();
    ~Button() override;

    ButtonState currentState() const { return state_; }
    Signal<>& onTriggered() { return triggered_; }
    Signal<>& onChange() { return change_; }  // selection changed

    void setEnabled(bool v) override;

    // Skins. The state function, when set, decides; else the state's skin, then the
    // selected default (when selected), then the default skin.
    void setDefaultSkin(DisplayObjectPtr s);
    void setSkin(ButtonState st, DisplayObjectPtr s);
    void setSelectedSkin(ButtonState st, DisplayObjectPtr s);
    void setDefaultSelectedSkin(DisplayObjectPtr s);
    void setStateToSkinFunction(StateFunction f);
    DisplayObject* currentSkin() const { return currentSkin_.get(); }

    void setDefaultIcon(DisplayObjectPtr icon);
    void setStateToIconFunction(StateFunction f);
    DisplayObject* currentIcon() const { return currentIcon_.get(); }
    // "manual": the icon sits at the icon offset; otherwise it is centred.
    void setIconPosition(std::string p);
    const std::string& iconPosition() const { return iconPosition_; }
    void setIconOffset(float x, float y);
    // An icon takes no touches, so the button gets them all; a touchable one lets parts of
    // it (a list row's own tap targets) have touches of their own, the button's still fire.
    void setIconTouchable(bool v) { iconTouchable_ = v; }

    const std::string& label() const { return label_; }
    void setLabel(std::string text);
    // The label renderer; a manual label keeps the place the renderer was given.
    void setLabelFactory(LabelFactory f, bool manualPosition = false);
    TextField* labelRenderer() const { return labelRenderer_.get(); }

    bool isToggle() const { return toggle_; }
    virtual void setToggle(bool v) { toggle_ = v; }
    bool isSelected() const { return selected_; }
    void setSelected(bool v);

    // The default button of what is on screen is pressed by Enter (FocusManager).
    bool isDefaultButton() const { return default_; }
    void setDefaultButton(bool v) { default_ = v; }
    // Whether a key may press it now.
    virtual bool acceptsKeyPress() const { return isEnabled(); }
    // A press from the keyboard: what a tap does, when it accepts one.
    void press();

    // Tests and the desktop: the state as the touch machine would set it.
    void setCurrentStateForTest(ButtonState s) { setCurrentState(s); }

    // The alpha a dimmed button is drawn at, over its own.
    static constexpr float kDisabledAlpha = 0.5f;
    // Whether the last layout left the button drawn dimmed.
    bool looksDisabled() const { return dimmed_; }
    void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) override;
    // Its own area and its icon's: an icon reaching beyond the skin (a row drawn wholly by
    // its icon) is the button there too.
    DisplayObject* hitTest(Point local) override;

protected:
    // The touch machine's state changes go through here.
    virtual void setCurrentState(ButtonState s);
    // Called on the redraw that follows a state change, before the skin is chosen.
    virtual void stateRedrawn(ButtonState /*s*/) {}
    // Puts the skin for the current state in place (bottom child).
    virtual void refreshSkin();
    virtual void refreshIcon();
    // Places and sizes the current skin in a w by h button (the whole button by default).
    virtual void layoutSkin(DisplayObject& skin, float w, float h);
    void draw() override;
    virtual void onTap();
    // What a skin of this state measures when unscaled (after validating a control skin).
    DisplayObjectPtr skinFor(ButtonState s);

private:
    void handleTouch(TouchEvent& e);
    void layoutLabel();

    ButtonState state_ = ButtonState::Up;
    Signal<> triggered_, change_;
    Connection touchConn_;
    int touchId_ = -1;

    DisplayObjectPtr defaultSkin_, defaultSelectedSkin_;
    DisplayObjectPtr skins_[4], selectedSkins_[4];
    StateFunction skinFn_, iconFn_;
    DisplayObjectPtr currentSkin_;
    float skinBaseW_ = -1, skinBaseH_ = -1;

    DisplayObjectPtr defaultIcon_, currentIcon_;
    std::string iconPosition_ = "center";
    float iconX_ = 0, iconY_ = 0;

    std::string label_;
    LabelFactory labelFactory_;
    bool manualLabel_ = false;
    std::shared_ptr<TextField> labelRenderer_;

    bool toggle_ = false, selected_ = false, default_ = false;
    bool stateDirty_ = true;
    bool dimmed_ = false;
    bool iconTouchable_ = false;
    Connection removedConn_;
};

}  // namespace rt
