/*
 * Describes one attachment as a pair of 32-bit integers, used as the list element of
 * SMailInfoToClient.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One mail attachment (8 bytes). The server numbers its fields 1 and 9.
class SMailAccessoriesInfo : public GNetRecord<SMailAccessoriesInfo> {
public:
    static constexpr const char* SName = "SMailAccessoriesInfo";
    static constexpr int ClassID = 8;
    static constexpr int ID_dwAccessoriesID = 1;
    // The gap in the numbering takes no space: 4 + 4 = 8 bytes is the whole record. Keep the 9; it
    // is not a count or an offset.
    static constexpr int ID_dwAccessoriesNum = 9;

    std::int32_t dwAccessoriesID = 0;
    std::int32_t dwAccessoriesNum = 0;

    static constexpr auto Fields() {
        using namespace wire;
        using S = SMailAccessoriesInfo;
        return std::make_tuple(field<I32>(ID_dwAccessoriesID, "dwAccessoriesID", &S::dwAccessoriesID),
                               field<I32>(ID_dwAccessoriesNum, "dwAccessoriesNum", &S::dwAccessoriesNum));
    }
};

}  // namespace game
