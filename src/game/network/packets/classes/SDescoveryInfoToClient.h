#pragma once
// One discovery of the exploration mode, keyed by its position (28 bytes plus 4 per enemy HP).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SDescoveryInfoToClient : public GNetRecord<SDescoveryInfoToClient> {
public:
    static constexpr const char* SName = "SDescoveryInfoToClient";
    static constexpr int ClassID = 26;
    static constexpr int ID_dwDescoveryID = 1;
    static constexpr int ID_dwPos = 2;
    static constexpr int ID_dwSectionID = 3;
    static constexpr int ID_dwCheckpointsID = 4;
    static constexpr int ID_dwCreateTime = 5;
    static constexpr int ID_listNPCHP = 6;
    static constexpr int ID_dwWhenCreateLevel = 7;

    std::int32_t dwDescoveryID = 0;
    // the key by which the discovery is stored and named
    std::int32_t dwPos = 0;
    std::int32_t dwSectionID = 0;
    // 2147483647: every checkpoint cleared
    std::int32_t dwCheckpointsID = 0;
    std::int32_t dwCreateTime = 0;
    // remaining HP of the current checkpoint's enemies
    std::vector<std::int32_t> listNPCHP;
    std::int32_t dwWhenCreateLevel = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<I32>(ID_dwDescoveryID, "dwDescoveryID", &SDescoveryInfoToClient::dwDescoveryID),
            field<I32>(ID_dwPos, "dwPos", &SDescoveryInfoToClient::dwPos),
            field<I32>(ID_dwSectionID, "dwSectionID", &SDescoveryInfoToClient::dwSectionID),
            field<I32>(ID_dwCheckpointsID, "dwCheckpointsID", &SDescoveryInfoToClient::dwCheckpointsID),
            field<I32>(ID_dwCreateTime, "dwCreateTime", &SDescoveryInfoToClient::dwCreateTime),
            field<Arr<I32>>(ID_listNPCHP, "listNPCHP", &SDescoveryInfoToClient::listNPCHP),
            field<I32>(ID_dwWhenCreateLevel, "dwWhenCreateLevel", &SDescoveryInfoToClient::dwWhenCreateLevel));
    }

    // Declared widths: the enemy list is declared as six values. Nothing reads them.
    static const char* GetMessage(int fieldId) {
        if (fieldId == ID_listNPCHP) return "24";
        return fieldId >= ID_dwDescoveryID && fieldId <= ID_dwWhenCreateLevel ? "4" : nullptr;
    }
};

}  // namespace game
