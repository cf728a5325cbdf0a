#pragma once
#include <memory>

#include "game/model/csvData/Pve.h"
#include "game/network/packets/classes/SStorehousePVEToClient.h"

namespace game {

// A storehouse dungeon: its kept record itself (not a copy, so the server's pushes show on
// the next redraw) with the Pve row of its section. The checkpoint map takes one as input.
class StorehouseData {
public:
    StorehouseData(std::shared_ptr<SStorehousePVEToClient> record, const Pve* pve)
        : _storehousePVEToClient(std::move(record)), _pve(pve) {}

    std::shared_ptr<SStorehousePVEToClient> _storehousePVEToClient;
    const Pve* _pve;
};

}  // namespace game
