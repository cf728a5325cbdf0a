/*
 * Opens an ordinary board battle, stopping early on a full bag, before anything is sent, and
 * building the fight only once the might check passes.
 */
#include "game/command/game/EnterBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterBattleCommand::execute(std::int32_t mapId) {
    mapId_ = mapId;
    if (userData.ifBagFull()) return;
    mightCheck(kRoomCheckpoint, [this] {
        if (!takeMap(mapId_)) return;
        fightModel.init(map, modelData, monsterIds, userData.getActiveHero(), damageSignal, results);
        showBoard();
    });
}

}  // namespace game
