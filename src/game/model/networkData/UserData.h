#pragma once
#include <cstdint>

namespace game {

// The player-state store, one for the whole run. So far it holds only what the VIP lookup
// touches; the player-state sync grows it into the full store.
class UserData {
public:
    // The logged-in player's account record (the fields read so far).
    struct AccountRecord {
        std::int32_t dwVIPLevel = 0;  // 0 for a player without VIP
    };

    AccountRecord AccountInfo;
};

}  // namespace game
