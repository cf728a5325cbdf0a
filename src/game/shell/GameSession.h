#pragma once
#include <memory>

#include "runtime/platform/GameModuleHost.h"
#include "runtime/signal/Connection.h"

namespace rt {
class SdlTextInputHost;
}

namespace game {

class DesktopKeyboard;
class GameMain;

// The game on a window that its program opened: GameMain under the host's parent (the
// native stage of the plain client, the launcher's display object after the hand-over),
// typed text and keys to the focused input and the console, and the start-up figure.
class GameSession {
public:
    explicit GameSession(const rt::GameModuleHost& host);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameMain& gameMain() { return *main_; }

private:
    void watchStartUp();

    rt::GameModuleHost host_;
    std::shared_ptr<GameMain> main_;
    std::unique_ptr<rt::SdlTextInputHost> textHost_;
    std::unique_ptr<DesktopKeyboard> keyboard_;
    rt::Connection startUp_;
};

}  // namespace game
