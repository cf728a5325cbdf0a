/*
 * Shows the sync wait and keeps this instance alive until a dispatch with true, which reaches
 * every installed instance through the one shared Installed signal.
 */
#include "game/command/network/InitPlayerDataStandInCommand.h"

#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/PlayerLoginAllRightSignal.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "runtime/context/Injector.h"

namespace game {

InitPlayerDataStandInCommand::InitPlayerDataStandInCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "InitPlayerDataStandInCommand"),
      allRight_(injector.getInstance<PlayerLoginAllRightSignal>()),
      installed_([&]() -> Installed& {
          // Mapped by the first instance only; later ones must find the same signal, or a dispatch
          // with true would miss the earlier listeners.
          if (!injector.hasMapping<Installed>()) injector.mapSingleton<Installed>();
          return injector.getInstance<Installed>();
      }()),
      wait_(injector) {}

void InitPlayerDataStandInCommand::execute(bool isDel) {
    if (isDel) {
        installed_.dispatch();
        return;
    }
    keepAlive();
    wait_.show();
    using Finished = GatewayClienAndGameData_Game2ClienDataFinished;
    listen<Finished>([this](const Finished&) {
        wait_.end();
        allRight_.dispatch();
    });
    // release() comes last because it gives up the hold taken by keepAlive(), and the steps before
    // it still use members.
    connections() += installed_.add([this] {
        wait_.end();
        RemoveMessageListenerFunc();
        release();
    });
}

}  // namespace game
