#include "game/model/game/TreasureFightInfo.h"

#include "game/model/game/RowOrEmpty.h"

namespace game {

TreasureFightInfo::TreasureFightInfo(std::shared_ptr<STreasureInfoToClient> record, const CsvManager* csv)
    : sTquipmentInfoToClient(std::move(record)),
      treasure(rowOrEmpty<Treasure>(csv, "ID", sTquipmentInfoToClient->dwTreasureID)),
      item(treasure == &emptyRow<Treasure>() ? &emptyRow<Item>() : rowOrEmpty<Item>(csv, "ItemID", treasure->ItemID())) {}

}  // namespace game
