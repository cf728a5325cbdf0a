#pragma once
#include "game/command/network/SessionUi.h"
#include "game/network/impl/RequestUi.h"

namespace game {

// The request UI and the session UI until the screen manager provides them: each call is
// a console line, so the login road can be followed in the log.
class StandInSessionUi : public RequestUi, public SessionUi {
public:
    Handle showBlocker() override;
    void removeBlocker(Handle blocker) override;
    Handle showModalMessage(const std::string& text) override;
    void moveOutModalMessage(Handle message) override;
    void showMessage(const std::string& text, const std::string& kind) override;

    void changeUI(const std::string& screenId) override;
    void showPrompt(const std::string& head, const std::string& text, std::function<void()> onYes) override;
    void reset() override;

private:
    Handle next_ = 0;
};

}  // namespace game
