#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "game/network/api/Uint64.h"
#include "game/network/impl/RequestUi.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/ServerInfo.h"
#include "runtime/signal/Signal.h"

namespace game {

// The player-state store, one for the whole run. So far it holds what the login road and
// the VIP lookup touch; the player-state sync grows it into the full store.
class UserData : public NetMessageCounter {
public:
    // The logged-in player's account record (the fields read so far).
    struct AccountRecord {
        std::int32_t dwVIPLevel = 0;  // 0 for a player without VIP
        std::int32_t dwGold = 0;      // diamonds
    };

    AccountRecord AccountInfo;
    // The player's character from the avatar message; null until the gateway login.
    std::shared_ptr<SAvatarInfoToClient> AvatarInfo;

    // The account id from the account login (1_6); later gateway requests carry it.
    Uint64 accountID;
    // The id the gateway knows the account by (from the server choice, 1_13); the gateway
    // login and the GM requests carry it.
    Uint64 IaccountID;
    // The server last confirmed on the server choice.
    std::optional<ServerInfo> accountServer;
    // Set once the login button was pressed; from then on account-server failures are shown.
    bool isStartLogin = false;
    // Set once the first data sync of the run finished; never cleared.
    bool islogin = false;

    // Empties the player's lists for a new login; the ids, the records and the login flags stay.
    void reset();

    // Modal requests still waiting; never below 0. Each time it is 0 after a change,
    // noNetMessageSignal is raised.
    std::int32_t netMessageCount() const { return netMessageCount_; }
    void setNetMessageCount(std::int32_t n);
    rt::Signal<> noNetMessageSignal;

    void raise() override { setNetMessageCount(netMessageCount_ + 1); }
    void lower() override { setNetMessageCount(netMessageCount_ - 1); }

private:
    std::int32_t netMessageCount_ = 0;
};

}  // namespace game
