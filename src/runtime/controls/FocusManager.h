#pragma once
#include <memory>
#include <string>

#include "runtime/controls/TextInputHost.h"
#include "runtime/display/Stage.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {

class TextInput;

// Which text input of a stage has the keyboard. Typed text and keys go to it; a touch
// that begins anywhere else on the stage takes the focus away. One manager per stage,
// made by the app; text inputs find it through their stage.
class FocusManager {
public:
    // Key codes as the platform reports them.
    static constexpr int kBackspace = 8, kReturn = 13, kKeypadEnter = 0x40000058;

    FocusManager(Stage& stage, TextInputHost* host = nullptr);
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    static FocusManager* of(const Stage* stage);

    // The engine's text and key events.
    void connectKeyboard(Signal<const std::string&>& text, Signal<int>& keys);

    TextInput* focus() const;
    void setFocus(TextInput* input);
    void clearFocus() { setFocus(nullptr); }

    void typeText(const std::string& utf8);
    void pressKey(int key);

private:
    Stage& stage_;
    TextInputHost* host_;
    std::weak_ptr<DisplayObject> focus_;
    ConnectionBag conns_;
};

}  // namespace rt
