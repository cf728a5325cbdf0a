/*
 * Describes a ranking row as a name and a damage value, listed for GNetRecord in Fields().
 */
#pragma once
// One row of the world boss's live damage ranking (41 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SBossRankInfo : public GNetRecord<SBossRankInfo> {
public:
    static constexpr const char* SName = "SBossRankInfo";
    static constexpr int ClassID = 16;
    static constexpr int ID_szName = 1;
    static constexpr int ID_dwHurt = 2;

    // The row has no place number, only the name and the damage.
    std::string szName;
    std::int32_t dwHurt = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // The 41 bytes are 37 for the name and 4 for the damage.
        return std::make_tuple(field<Str<37>>(ID_szName, "szName", &SBossRankInfo::szName),
                               field<I32>(ID_dwHurt, "dwHurt", &SBossRankInfo::dwHurt));
    }
};

}  // namespace game
