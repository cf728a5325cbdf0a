#pragma once
#include <memory>

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Item.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"

namespace game {

class CsvManager;

// The combat view of one piece of equipment: the store's own record (shared, never copied)
// with its Equipment row and that row's Item row. A piece without a row holds empty rows
// (every number 0). The combat stats of the view are not part of this build yet; the store
// builds, orders and attaches these views already.
class EquipmentFightInfo {
public:
    EquipmentFightInfo(std::shared_ptr<SEquipmentInfoToClient> record, const CsvManager* csv);

    std::int32_t ID() const { return sEquipmentInfoToClient->dwEquipmentID; }

    std::shared_ptr<SEquipmentInfoToClient> sEquipmentInfoToClient;
    const Equipment* equipment;
    const Item* item;
};

}  // namespace game
