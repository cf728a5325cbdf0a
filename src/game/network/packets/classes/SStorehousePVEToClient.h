#pragma once
// One storehouse dungeon (28 bytes plus 4 per enemy HP).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SStorehousePVEToClient : public GNetRecord<SStorehousePVEToClient> {
public:
    static constexpr const char* SName = "SStorehousePVEToClient";
    static constexpr int ClassID = 38;
    static constexpr int ID_dwIsOpen = 1;
    static constexpr int ID_dwSectionID = 2;
    static constexpr int ID_dwhard = 3;
    static constexpr int ID_dwCheckpointsID = 4;
    static constexpr int ID_llCreateTime = 5;
    static constexpr int ID_listNPCHP = 6;
    static constexpr int ID_dwWhenCreateLevel = 7;

    // tries left; 0 closes the dungeon
    std::int32_t dwIsOpen = 0;
    // base section + difficulty - 1; the hundreds name the dungeon
    std::int32_t dwSectionID = 0;
    // chosen difficulty 1 to 4, 0 none yet
    std::int32_t dwhard = 0;
    // 2147483647: every checkpoint cleared
    std::int32_t dwCheckpointsID = 0;
    // 32 bits on the wire despite its name
    std::int32_t llCreateTime = 0;
    std::vector<std::int32_t> listNPCHP;
    std::int32_t dwWhenCreateLevel = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<I32>(ID_dwIsOpen, "dwIsOpen", &SStorehousePVEToClient::dwIsOpen),
            field<I32>(ID_dwSectionID, "dwSectionID", &SStorehousePVEToClient::dwSectionID),
            field<I32>(ID_dwhard, "dwhard", &SStorehousePVEToClient::dwhard),
            field<I32>(ID_dwCheckpointsID, "dwCheckpointsID", &SStorehousePVEToClient::dwCheckpointsID),
            field<I32>(ID_llCreateTime, "llCreateTime", &SStorehousePVEToClient::llCreateTime),
            field<Arr<I32>>(ID_listNPCHP, "listNPCHP", &SStorehousePVEToClient::listNPCHP),
            field<I32>(ID_dwWhenCreateLevel, "dwWhenCreateLevel", &SStorehousePVEToClient::dwWhenCreateLevel));
    }

    // Declared widths: the creation time is declared as 8 bytes though 4 travel, and the enemy
    // list as six values. Nothing reads them.
    static const char* GetMessage(int fieldId) {
        if (fieldId == ID_llCreateTime) return "8";
        if (fieldId == ID_listNPCHP) return "24";
        return fieldId >= ID_dwIsOpen && fieldId <= ID_dwWhenCreateLevel ? "4" : nullptr;
    }
};

}  // namespace game
