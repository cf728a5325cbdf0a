/*
 * Describes one bag stack as three 32-bit integers and lists them for the GNetRecord base.
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One bag item stack (12 bytes); pushes address it by its bag slot dwPos.
class SItemInfoToClient : public GNetRecord<SItemInfoToClient> {
public:
    static constexpr const char* SName = "SItemInfoToClient";
    static constexpr int ClassID = 5;
    static constexpr int ID_dwItemID = 1;
    static constexpr int ID_dwPos = 2;
    static constexpr int ID_dwNum = 3;

    std::int32_t dwItemID = 0;
    std::int32_t dwPos = 0;
    std::int32_t dwNum = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // 3 * 4 = 12 bytes. The id stands before the slot, and a swap of the two would not show in
        // the size.
        return std::make_tuple(field<I32>(ID_dwItemID, "dwItemID", &SItemInfoToClient::dwItemID),
                               field<I32>(ID_dwPos, "dwPos", &SItemInfoToClient::dwPos),
                               field<I32>(ID_dwNum, "dwNum", &SItemInfoToClient::dwNum));
    }
};

}  // namespace game
