#pragma once
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"

namespace game {

// Reads the Vip rows of the player's current and next VIP level. Holds no row: the level is
// read from the account record at every call. The application context owns the one
// instance; it is built once UserData and the table manager exist.
class VipManager {
public:
    VipManager(UserData& userData, const CsvManager& csv) : userData_(userData), csv_(csv) {}

    // The row of the current level. A level 0 is first written back as 1, so a player
    // without VIP is treated (and afterwards seen everywhere) as VIP 1.
    const Vip* getVip() const;
    // The row of the level above, or null at the top level (the miss is logged on "Csv").
    const Vip* getNextVip() const;

private:
    std::int32_t level() const;

    UserData& userData_;
    const CsvManager& csv_;
};

}  // namespace game
