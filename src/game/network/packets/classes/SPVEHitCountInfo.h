/*
 * Describes a pair of 32-bit integers, a map id and its count, as a record for the network layer.
 */
#pragma once
// The fights already used on one checkpoint map (8 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SPVEHitCountInfo : public GNetRecord<SPVEHitCountInfo> {
public:
    static constexpr const char* SName = "SPVEHitCountInfo";
    static constexpr int ClassID = 35;
    static constexpr int ID_dwMapID = 1;
    static constexpr int ID_dwCount = 2;

    std::int32_t dwMapID = 0;
    std::int32_t dwCount = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // 2 * 4 = 8 bytes. The map id comes first, and both have the same width, so their order
        // matters.
        return std::make_tuple(field<I32>(ID_dwMapID, "dwMapID", &SPVEHitCountInfo::dwMapID),
                               field<I32>(ID_dwCount, "dwCount", &SPVEHitCountInfo::dwCount));
    }
};

}  // namespace game
