/*
 * Describes one treasure record as four 32-bit integers and lists them for the GNetRecord base.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One owned treasure (16 bytes); pushes address it by dwPos.
class STreasureInfoToClient : public GNetRecord<STreasureInfoToClient> {
public:
    static constexpr const char* SName = "STreasureInfoToClient";
    static constexpr int ClassID = 24;
    static constexpr int ID_dwTreasureID = 1;
    static constexpr int ID_dwPos = 2;
    static constexpr int ID_dwClass = 3;
    static constexpr int ID_dwExp = 4;

    std::int32_t dwTreasureID = 0;
    // The key for pushes: match an update on this value, not on dwTreasureID.
    std::int32_t dwPos = 0;
    std::int32_t dwClass = 0;
    std::int32_t dwExp = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // 4 * 4 = 16 bytes. Unlike SHeroInfoToClient there is no level or number here, so the two
        // layouts are not interchangeable.
        return std::make_tuple(field<I32>(ID_dwTreasureID, "dwTreasureID", &STreasureInfoToClient::dwTreasureID),
                               field<I32>(ID_dwPos, "dwPos", &STreasureInfoToClient::dwPos),
                               field<I32>(ID_dwClass, "dwClass", &STreasureInfoToClient::dwClass),
                               field<I32>(ID_dwExp, "dwExp", &STreasureInfoToClient::dwExp));
    }
};

}  // namespace game
