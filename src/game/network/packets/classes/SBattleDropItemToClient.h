/*
 * Describes a reward line as an id and an amount, tied to their wire ids and names by Fields().
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// One reward line (8 bytes): an item id, currencies included, and the amount.
class SBattleDropItemToClient : public GNetRecord<SBattleDropItemToClient> {
public:
    static constexpr const char* SName = "SBattleDropItemToClient";
    static constexpr int ClassID = 13;
    static constexpr int ID_dwItemID = 1;
    static constexpr int ID_dwItemCnt = 2;

    std::int32_t dwItemID = 0;
    std::int32_t dwItemCnt = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // Two I32 entries of 4 bytes make up the 8; both members have the same type, so swapping
        // them would still compile.
        return std::make_tuple(field<I32>(ID_dwItemID, "dwItemID", &SBattleDropItemToClient::dwItemID),
                               field<I32>(ID_dwItemCnt, "dwItemCnt", &SBattleDropItemToClient::dwItemCnt));
    }
};

}  // namespace game
