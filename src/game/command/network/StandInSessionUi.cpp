/*
 * Answers UI calls with log lines or nothing, drawing blocker and message handles from one
 * counter.
 */
#include "game/command/network/StandInSessionUi.h"

#include "runtime/log/Log.h"

namespace game {

// Incremented first, so a blocker and then a modal message get 1 and 2.
RequestUi::Handle StandInSessionUi::showBlocker() { return ++next_; }

void StandInSessionUi::removeBlocker(Handle) {}

RequestUi::Handle StandInSessionUi::showModalMessage(const std::string& text) {
    rt::log("ui", "modal message: " + text);
    return ++next_;
}

void StandInSessionUi::moveOutModalMessage(Handle) {}

void StandInSessionUi::showMessage(const std::string& text, const std::string& kind) {
    rt::log("ui", kind + ": " + text);
}

void StandInSessionUi::changeUI(const std::string& screenId) { rt::log("ui", "ChangeUI " + screenId); }

// The callback is left unnamed and never run, so work a caller leaves to the button does not
// happen here.
void StandInSessionUi::showPrompt(const std::string& head, const std::string& text, std::function<void()>) {
    rt::log("ui", "pdialog " + head + ": " + text);
}

void StandInSessionUi::reset() { rt::log("ui", "reset to login"); }

}  // namespace game
