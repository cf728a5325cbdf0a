/*
 * Describes one owned piece of equipment as four integers and binds them to ids 1 to 4 in
 * Fields().
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One owned piece of equipment (16 bytes); pushes address it by dwPos.
class SEquipmentInfoToClient : public GNetRecord<SEquipmentInfoToClient> {
public:
    static constexpr const char* SName = "SEquipmentInfoToClient";
    static constexpr int ClassID = 23;
    static constexpr int ID_dwEquipmentID = 1;
    static constexpr int ID_dwPos = 2;
    static constexpr int ID_dwLevel = 3;
    static constexpr int ID_dwClass = 4;

    std::int32_t dwEquipmentID = 0;
    // The key of the piece: to find the one a push means, compare this member, not dwEquipmentID.
    std::int32_t dwPos = 0;
    std::int32_t dwLevel = 0;
    std::int32_t dwClass = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // The tuple position is the id minus 1, so dwPos, id 2, is at position 1. Four I32 entries
        // make the 16 bytes.
        return std::make_tuple(field<I32>(ID_dwEquipmentID, "dwEquipmentID", &SEquipmentInfoToClient::dwEquipmentID),
                               field<I32>(ID_dwPos, "dwPos", &SEquipmentInfoToClient::dwPos),
                               field<I32>(ID_dwLevel, "dwLevel", &SEquipmentInfoToClient::dwLevel),
                               field<I32>(ID_dwClass, "dwClass", &SEquipmentInfoToClient::dwClass));
    }
};

}  // namespace game
