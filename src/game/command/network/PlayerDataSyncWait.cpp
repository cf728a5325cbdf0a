#include "game/command/network/PlayerDataSyncWait.h"

#include "game/command/network/LostConnectionWarning.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/network/StartConnectNetServiceCommand.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "runtime/context/Injector.h"

namespace game {

PlayerDataSyncWait::PlayerDataSyncWait(rt::Injector& injector)
    : ui_(injector.getInstance<RequestUi>()),
      userData_(injector.getInstance<UserData>()),
      socketClose_(injector.getInstance<SocketCloseSignal>()),
      warning_(injector.getInstance<LostConnectionWarning>()),
      net_(injector.getInstance<GNetService>()) {}

PlayerDataSyncWait::~PlayerDataSyncWait() = default;

void PlayerDataSyncWait::show() {
    if (message_) return;
    message_ = ui_.showModalMessage(kWaitText);
    // Closed by the peer or failed: the same warning, since the player can do nothing else.
    watch_ += net_.serverDisconnectedSignal.add([this] { onGatewayLost(); });
    watch_ += net_.serverErrorSiganl.add([this] { onGatewayLost(); });
}

void PlayerDataSyncWait::end() {
    watch_.clear();
    if (message_) ui_.moveOutModalMessage(*message_);
    message_.reset();
}

void PlayerDataSyncWait::onGatewayLost() {
    if (!message_ || userData_.islogin) return;
    end();
    // As the other lost-connection dialogs: every request wait ends first.
    socketClose_.dispatch();
    warning_.show(StartConnectNetServiceCommand::kNoConnectionText, true);
}

}  // namespace game
