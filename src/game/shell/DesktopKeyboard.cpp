/*
 * Puts a focus manager on the engine's stage, connects it to the engine's keyboard and, in
 * DEV_CONSOLE builds, adds the overlay that uses both stage and focus manager.
 */
#include "game/shell/DesktopKeyboard.h"

#include "runtime/console/ConsoleOverlay.h"
#include "runtime/controls/FocusManager.h"
#include "runtime/display/DisplayEngine.h"

namespace game {

DesktopKeyboard::DesktopKeyboard(rt::DisplayEngine& engine, rt::TextInputHost* host, rt::Console* console)
    : focus_(std::make_unique<rt::FocusManager>(*engine.stage(), host)) {
    focus_->connectKeyboard(engine);
#ifdef DEV_CONSOLE
    if (console) console_ = std::make_unique<rt::ConsoleOverlay>(*console, *engine.stage(), *focus_);
#else
    (void)console;
#endif
}

// Defined here because unique_ptr needs the complete FocusManager and ConsoleOverlay types to
// delete them.
DesktopKeyboard::~DesktopKeyboard() = default;

rt::ConsoleOverlay* DesktopKeyboard::console() const {
#ifdef DEV_CONSOLE
    return console_.get();
#else
    return nullptr;
#endif
}

}  // namespace game
