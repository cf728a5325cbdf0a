#pragma once
#include "runtime/loop/Loop.h"
#include "runtime/signal/Connection.h"

namespace rt {

class DisplayEngine;

// The desktop's events, read once a turn: the mouse as touch 0 (pressed: began, dragged:
// moved, released: ended), window focus and minimising as activation and deactivation,
// Escape as the back key, keys (with the modifiers held) and text input, the mouse wheel
// at the pointer, and the window's close as quitting the loop. A window shown, exposed or
// resized is drawn again. While it lives the loop waits for its next frame or timer in SDL,
// so an event wakes it at once.
class DesktopPlatform {
public:
    DesktopPlatform(Loop& loop, DisplayEngine& engine);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // No screen saver or display sleep while the game runs.
    static void keepAwake(bool on);
    void poll();

private:
    Loop& loop_;
    DisplayEngine& engine_;
    Connection poller_;
    bool mouseDown_ = false;
};

}  // namespace rt
