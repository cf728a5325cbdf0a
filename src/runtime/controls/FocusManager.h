#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/controls/TextInputHost.h"
#include "runtime/display/Stage.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

class Button;
class DisplayEngine;
class TextInput;

// Sees the keyboard before the inputs (a developer overlay); true keeps the key or text
// from them.
class KeyboardFilter {
public:
    virtual ~KeyboardFilter() = default;
    virtual bool filterKey(int key, int modifiers) = 0;
    virtual bool filterText(const std::string& utf8) = 0;
};

// Which text input of a stage has the keyboard. Typed text and keys go to it; a touch
// that begins anywhere else on the stage takes the focus away. One manager per stage,
// made by the app; text inputs find it through their stage.
// Desktop keys: Tab moves the focus to the next text input on screen in display order
// (Shift+Tab the previous one); Enter goes to the focused input and then presses the
// default button on screen. "On screen" means a tap at the object's centre would reach
// it now: on the stage, shown, not clipped away and not under a pop-up or overlay.
class FocusManager {
public:
    // Key codes as the platform reports them.
    static constexpr int kBackspace = 8, kTab = 9, kReturn = 13, kEscape = 27, kKeypadEnter = 0x40000058;

    FocusManager(Stage& stage, TextInputHost* host = nullptr);
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    static FocusManager* of(const Stage* stage);

    // The engine's text and key events; `modifiers` tells the modifier bits of each key.
    void connectKeyboard(Signal<const std::string&>& text, Signal<int>& keys, std::function<int()> modifiers = {});
    // The same for an engine, with the modifiers it reports.
    void connectKeyboard(DisplayEngine& engine);
    // One filter at a time; null removes it.
    void setKeyboardFilter(KeyboardFilter* filter) { filter_ = filter; }
    KeyboardFilter* keyboardFilter() const { return filter_; }

    TextInput* focus() const;
    void setFocus(TextInput* input);
    void clearFocus() { setFocus(nullptr); }

    void typeText(const std::string& utf8);
    void pressKey(int key, int modifiers = 0);

    // Tab and Shift+Tab: the next (step 1) or previous (-1) input on screen; from no
    // focus, the first or the last. False when there is none.
    bool moveFocus(int step);
    // The default button on screen that accepts a key press (the topmost of several),
    // or null.
    Button* defaultButton() const;
    // Whether a tap at the object's centre would reach it now.
    bool onScreen(DisplayObject& o) const;

private:
    Stage& stage_;
    TextInputHost* host_;
    KeyboardFilter* filter_ = nullptr;
    std::weak_ptr<DisplayObject> focus_;
    ConnectionBag conns_;
};

}  // namespace rt
