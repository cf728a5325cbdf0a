#pragma once
#include "game/command/network/NetworkCommand.h"
#include "game/command/network/PlayerDataSyncWait.h"
#include "runtime/context/Command.h"
#include "runtime/signal/Signal.h"

namespace game {

class PlayerLoginAllRightSignal;

// Until the player-data sync exists, InitPlayerDataSignal runs this: without argument it
// shows the sync wait (which also answers a lost gateway) and waits for the data-finished
// message 21_5, which ends the wait and raises PlayerLoginAllRightSignal; with true it
// removes what the earlier dispatches installed, so the next login installs it once.
class InitPlayerDataStandInCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kWaitText = PlayerDataSyncWait::kWaitText;

    explicit InitPlayerDataStandInCommand(rt::Injector& injector);
    void execute(bool isDel);

private:
    // Raised by a dispatch with true: every installed instance goes.
    struct Installed : rt::Signal<> {};

    PlayerLoginAllRightSignal& allRight_;
    Installed& installed_;
    PlayerDataSyncWait wait_;
};

}  // namespace game
