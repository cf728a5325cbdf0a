/*
 * Feeds SDL's events into the display engine and the loop. The constructor registers poll with the
 * loop and gives it a waiter that sleeps in SDL; each poll then empties the event queue and passes
 * every event it knows to the engine, or quits the loop. mouseDown_ lasts from one poll to the
 * next and pairs each press with one release. Mouse positions are scaled from window points to
 * pixels before the engine sees them.
 */
#include "runtime/platform/DesktopPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/RenderBackend.h"
#include "runtime/loop/FrameTrace.h"
#include "runtime/render/SdlWindow.h"

namespace rt {

DesktopPlatform::DesktopPlatform(Loop& loop, DisplayEngine& engine) : loop_(loop), engine_(engine) {
    // SDL counts these calls per subsystem, so it does not matter if the window has already
    // started events.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    poller_ = loop_.addPoller([this] { poll(); });
    // Between frames the loop sleeps in SDL, which returns as soon as an event is queued
    // (leaving it for poll), so input is handled at once.
    loop_.setWaiter([](std::int64_t ms) { SDL_WaitEventTimeout(nullptr, int(std::min<std::int64_t>(ms, 1000))); });
}

// The loop belongs to someone else and can live on, so the waiter set on it is taken back.
DesktopPlatform::~DesktopPlatform() { loop_.setWaiter(nullptr); }

void DesktopPlatform::keepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

namespace {
// Mouse positions in window points, as the engine's screen pixels.
float scaleOf(Uint32 windowId) { return SdlWindow::pixelsPerPoint(SDL_GetWindowFromID(windowId)); }

// Marks presses of any button, including those that start no touch, in unscaled window points.
// Without a trace on the loop it does nothing.
void traceButton(Loop& loop, const char* what, const SDL_MouseButtonEvent& b) {
    if (FrameTrace* t = loop.trace()) t->mark(std::string(what) + " " + std::to_string(b.x) + " " + std::to_string(b.y));
}
}  // namespace

void DesktopPlatform::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Read for each event, so a touch carries the time it was handled, not SDL's own
        // timestamp.
        const auto now = loop_.now();
        switch (e.type) {
            // Events queued behind the quit are still handled before poll returns.
            case SDL_QUIT: loop_.quit(); break;
            // The renderer's textures are gone: each is made again from its picture.
            case SDL_RENDER_DEVICE_RESET:
                // The backend drops its textures before the redraw is asked for, so the next
                // drawing does not rely on lost ones.
                if (engine_.backend()) engine_.backend()->texturesLost();
                engine_.invalidate();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Focus and restore can arrive together, so the engine may be told the same
                    // state twice in a row.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: engine_.setActive(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: engine_.setActive(false); break;
                    // The window's pixels were lost: the still picture is drawn again.
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED: engine_.invalidate(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        // The size is asked for in pixels, since the event reports window points.
                        // If that fails the engine keeps its old size but still draws again.
                        if (SdlWindow::pixelSize(SDL_GetWindowFromID(e.window.windowID), w, h))
                            engine_.resize(float(w), float(h));
                        engine_.invalidate();
                        break;
                    }
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                traceButton(loop_, "down", e.button);
                // The left button alone acts as a finger, and a second press without a release
                // between is ignored.
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    // With two pixels per point, a click at (100, 50) reaches the engine as (200,
                    // 100).
                    const float k = scaleOf(e.button.windowID);
                    engine_.pointer(0, TouchPhase::Began, k * float(e.button.x), k * float(e.button.y), now);
                }
                break;
            case SDL_MOUSEMOTION:
                // Movement without a held button is dropped, so the engine gets no hover.
                if (mouseDown_) {
                    const float k = scaleOf(e.motion.windowID);
                    engine_.pointer(0, TouchPhase::Moved, k * float(e.motion.x), k * float(e.motion.y), now);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                traceButton(loop_, "up", e.button);
                // A release whose press was never seen here, such as one made outside the window,
                // ends no touch.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    const float k = scaleOf(e.button.windowID);
                    engine_.pointer(0, TouchPhase::Ended, k * float(e.button.x), k * float(e.button.y), now);
                }
                break;
            case SDL_MOUSEWHEEL: {
                float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
                // A flipped wheel reports reversed amounts; negating them gives one sign
                // convention for both settings.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
                const float k = scaleOf(e.wheel.windowID);
                engine_.wheel(k * float(e.wheel.mouseX), k * float(e.wheel.mouseY), dx, dy);
                break;
            }
            case SDL_KEYDOWN: {
                // Escape counts as back and is then also sent as an ordinary key. A held key
                // repeats in SDL, and each repeat passes through here.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) engine_.onBackKey().dispatch();
                const Uint16 mod = e.key.keysym.mod;
                // The modifiers are set just for the dispatch below and cleared after it, so they
                // hold only inside key-down listeners.
                engine_.setKeyModifiers((mod & KMOD_SHIFT ? DisplayEngine::kShift : 0) |
                                        (mod & KMOD_CTRL ? DisplayEngine::kCtrl : 0) |
                                        (mod & KMOD_ALT ? DisplayEngine::kAlt : 0));
                engine_.onKeyDown().dispatch(int(e.key.keysym.sym));
                engine_.setKeyModifiers(0);
                break;
            }
            // Typed text comes as a separate event from its key, so one letter can reach both the
            // key and the text listeners.
            case SDL_TEXTINPUT: engine_.onTextInput().dispatch(std::string(e.text.text)); break;
            default: break;
        }
    }
}

}  // namespace rt
