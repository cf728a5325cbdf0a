#pragma once
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Shop.h"
#include "game/network/packets/classes/SDescoveryInfoToClient.h"

namespace game {

// One exploration dungeon or encounter: its kept record with the rows it names. The
// checkpoint map and the strange shops take one as their input; it owns nothing.
class DescoveryData {
public:
    DescoveryData(const SDescoveryInfoToClient& sDescoveryInfoToClient, const Descovery& descovery, const Pve& pve,
                  const Shop& shop)
        : sDescoveryInfoToClient(sDescoveryInfoToClient), descovery(descovery), pve(pve), shop(shop) {}

    const SDescoveryInfoToClient& sDescoveryInfoToClient;
    const Descovery& descovery;
    const Pve& pve;
    const Shop& shop;
};

}  // namespace game
