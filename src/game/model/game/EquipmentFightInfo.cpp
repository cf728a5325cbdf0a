#include "game/model/game/EquipmentFightInfo.h"

#include "game/model/game/RowOrEmpty.h"

namespace game {

EquipmentFightInfo::EquipmentFightInfo(std::shared_ptr<SEquipmentInfoToClient> record, const CsvManager* csv)
    : sEquipmentInfoToClient(std::move(record)),
      equipment(rowOrEmpty<Equipment>(csv, "ID", sEquipmentInfoToClient->dwEquipmentID)),
      // A piece without an Equipment row has no item either; one miss is logged, not two.
      item(equipment == &emptyRow<Equipment>() ? &emptyRow<Item>() : rowOrEmpty<Item>(csv, "ItemID", equipment->ItemID())) {}

}  // namespace game
