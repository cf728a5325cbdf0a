/*
 * Describes one ranked player as a fixed-size record of integers, 64-bit values and a name.
 * Fields() maps each member to its wire type, and the class hands itself to GNetRecord so that the
 * base can use the map without an object.
 */
#pragma once
// One player of the arena list (81 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"
#include "game/network/api/Uint64.h"

namespace game {

class SOfflinePlayerInfoPvpToClient : public GNetRecord<SOfflinePlayerInfoPvpToClient> {
public:
    static constexpr const char* SName = "SOfflinePlayerInfoPvpToClient";
    static constexpr int ClassID = 27;
    static constexpr int ID_llAccountID = 1;
    static constexpr int ID_szPlayerName = 2;
    static constexpr int ID_dwLevel = 3;
    static constexpr int ID_llLevelupTime = 4;
    static constexpr int ID_dwPVPScore = 5;
    static constexpr int ID_llPVPScoreTime = 6;
    static constexpr int ID_dwFirstHeroID = 7;
    static constexpr int ID_dwMight = 8;
    static constexpr int ID_dwVIPLevel = 9;

    Uint64 llAccountID;
    std::string szPlayerName;
    std::int32_t dwLevel = 0;
    // Both times in this record are 64 bits wide, unlike the 32-bit dwCreateTime of
    // SMailInfoToClient, so they need Uint64 members and U64 entries.
    Uint64 llLevelupTime;
    // the arena rank; smaller is better
    std::int32_t dwPVPScore = 0;
    Uint64 llPVPScoreTime;
    std::int32_t dwFirstHeroID = 0;
    std::int32_t dwMight = 0;
    std::int32_t dwVIPLevel = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // Three 64-bit values, the name and five integers: 3 * 8 + 37 + 5 * 4 = 81 bytes. The wide
        // and narrow fields alternate, so a wrong type on one entry shifts all the entries after
        // it.
        return std::make_tuple(
            field<U64>(ID_llAccountID, "llAccountID", &SOfflinePlayerInfoPvpToClient::llAccountID),
            field<Str<37>>(ID_szPlayerName, "szPlayerName", &SOfflinePlayerInfoPvpToClient::szPlayerName),
            field<I32>(ID_dwLevel, "dwLevel", &SOfflinePlayerInfoPvpToClient::dwLevel),
            field<U64>(ID_llLevelupTime, "llLevelupTime", &SOfflinePlayerInfoPvpToClient::llLevelupTime),
            field<I32>(ID_dwPVPScore, "dwPVPScore", &SOfflinePlayerInfoPvpToClient::dwPVPScore),
            field<U64>(ID_llPVPScoreTime, "llPVPScoreTime", &SOfflinePlayerInfoPvpToClient::llPVPScoreTime),
            field<I32>(ID_dwFirstHeroID, "dwFirstHeroID", &SOfflinePlayerInfoPvpToClient::dwFirstHeroID),
            field<I32>(ID_dwMight, "dwMight", &SOfflinePlayerInfoPvpToClient::dwMight),
            field<I32>(ID_dwVIPLevel, "dwVIPLevel", &SOfflinePlayerInfoPvpToClient::dwVIPLevel));
    }
};

}  // namespace game
