#include "game/command/network/InitPlayerDataStandInCommand.h"

#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/PlayerLoginAllRightSignal.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "runtime/context/Injector.h"

namespace game {

InitPlayerDataStandInCommand::InitPlayerDataStandInCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector)),
      ui_(injector.getInstance<RequestUi>()),
      allRight_(injector.getInstance<PlayerLoginAllRightSignal>()),
      installed_([&]() -> Installed& {
          if (!injector.hasMapping<Installed>()) injector.mapSingleton<Installed>();
          return injector.getInstance<Installed>();
      }()) {}

void InitPlayerDataStandInCommand::execute(bool isDel) {
    if (isDel) {
        installed_.dispatch();
        return;
    }
    keepAlive();
    message_ = ui_.showModalMessage(kWaitText);
    using Finished = GatewayClienAndGameData_Game2ClienDataFinished;
    AddMessageListenerFunc(Finished::SPacketKey(), makeListener<Finished>([this](const Finished&) {
                               if (message_) ui_.moveOutModalMessage(*message_);
                               message_.reset();
                               allRight_.dispatch();
                           }));
    connections() += installed_.add([this] {
        if (message_) ui_.moveOutModalMessage(*message_);
        message_.reset();
        RemoveMessageListenerFunc();
        release();
    });
}

}  // namespace game
