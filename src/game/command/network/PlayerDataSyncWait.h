#pragma once
#include <optional>

#include "game/network/impl/RequestUi.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Injector;
}

namespace game {

class GNetService;
class LostConnectionWarning;
class SocketCloseSignal;
class UserData;

// The wait behind "拉取服务器数据中，请稍后" while the data sync after the gateway login
// runs; the player-data sync shows it and ends it when the data-finished message comes.
// Gateway losses are silent until UserData.islogin is set, so one during this wait would
// leave the player behind it for good: the loss ends the wait and shows the warning "当前
// 无法连接到服务器。", whose button returns to login. With islogin set, the network
// start-up's own lost-connection dialog applies instead.
class PlayerDataSyncWait {
public:
    static constexpr const char* kWaitText = "拉取服务器数据中，请稍后";

    explicit PlayerDataSyncWait(rt::Injector& injector);
    ~PlayerDataSyncWait();
    PlayerDataSyncWait(const PlayerDataSyncWait&) = delete;
    PlayerDataSyncWait& operator=(const PlayerDataSyncWait&) = delete;

    // Shows the message (once) and watches the gateway while it is up.
    void show();
    // Removes the message; nothing more is watched.
    void end();
    bool shown() const { return message_.has_value(); }

private:
    void onGatewayLost();

    RequestUi& ui_;
    UserData& userData_;
    SocketCloseSignal& socketClose_;
    LostConnectionWarning& warning_;
    GNetService& net_;
    std::optional<RequestUi::Handle> message_;
    rt::ConnectionBag watch_;
};

}  // namespace game
