#pragma once
#include <memory>

namespace rt {
class Console;
class ConsoleOverlay;
class DisplayEngine;
class FocusManager;
class TextInputHost;
}  // namespace rt

namespace game {

// The keyboard of the started client: the engine stage's focus manager on the engine's
// key and text events (typing, Tab between the inputs, Enter for the default button), and
// in developer-console builds the on-screen console opened by the console key. Made once
// the engine has started; the desktop client and the headless tests make it alike.
class DesktopKeyboard {
public:
    // `host` (may be null) switches the system's text input; `console` (may be null) is
    // the console of the run.
    DesktopKeyboard(rt::DisplayEngine& engine, rt::TextInputHost* host, rt::Console* console);
    ~DesktopKeyboard();
    DesktopKeyboard(const DesktopKeyboard&) = delete;
    DesktopKeyboard& operator=(const DesktopKeyboard&) = delete;

    rt::FocusManager& focus() { return *focus_; }
    // Null in release builds and without a console.
    rt::ConsoleOverlay* console() const;

private:
    std::unique_ptr<rt::FocusManager> focus_;
#ifdef DEV_CONSOLE
    std::unique_ptr<rt::ConsoleOverlay> console_;  // after focus_: it leaves the focus manager first
#endif
};

}  // namespace game
