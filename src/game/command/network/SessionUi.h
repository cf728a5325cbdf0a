#pragma once
#include <functional>
#include <string>

namespace game {

// What the network start-up asks of the screen manager besides the request UI: a screen
// by id, the one-button prompt dialog ("pdialog") and the reset to login. The screen
// manager provides it.
class SessionUi {
public:
    virtual ~SessionUi() = default;
    // ChangeUI by screen id ("LoginScreen", "SelectServerScreen", "CreatPlayerScreen").
    virtual void changeUI(const std::string& screenId) = 0;
    // A modal prompt with one centred button; `onYes` runs when it is pressed, then it closes.
    virtual void showPrompt(const std::string& head, const std::string& text, std::function<void()> onYes) = 0;
    // Every pop-up but the dialogs taken off, both navigators cleared, every tween removed,
    // then the login again.
    virtual void reset() = 0;
};

}  // namespace game
