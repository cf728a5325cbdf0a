#pragma once
#include <memory>

#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"

namespace game {

class CsvManager;

// The combat view of one treasure: the store's own record (the member keeps its shipped
// spelling) with its Treasure row and that row's Item row; empty rows when a row is
// missing. The combat stats of the view are not part of this build yet.
class TreasureFightInfo {
public:
    TreasureFightInfo(std::shared_ptr<STreasureInfoToClient> record, const CsvManager* csv);

    std::int32_t ID() const { return sTquipmentInfoToClient->dwTreasureID; }

    std::shared_ptr<STreasureInfoToClient> sTquipmentInfoToClient;
    const Treasure* treasure;
    const Item* item;
};

}  // namespace game
