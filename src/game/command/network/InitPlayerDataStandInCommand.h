#pragma once
#include <optional>

#include "game/command/network/NetworkCommand.h"
#include "game/network/impl/RequestUi.h"
#include "runtime/context/Command.h"
#include "runtime/signal/Signal.h"

namespace game {

class PlayerLoginAllRightSignal;

// Until the player-data sync exists, InitPlayerDataSignal runs this: without argument it
// shows "拉取服务器数据中，请稍后" and waits for the data-finished message 21_5, which
// removes the message and raises PlayerLoginAllRightSignal; with true it removes what the
// earlier dispatches installed, so the next login installs it once.
class InitPlayerDataStandInCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kWaitText = "拉取服务器数据中，请稍后";

    explicit InitPlayerDataStandInCommand(rt::Injector& injector);
    void execute(bool isDel);

private:
    // Raised by a dispatch with true: every installed instance goes.
    struct Installed : rt::Signal<> {};

    RequestUi& ui_;
    PlayerLoginAllRightSignal& allRight_;
    Installed& installed_;
    std::optional<RequestUi::Handle> message_;
};

}  // namespace game
