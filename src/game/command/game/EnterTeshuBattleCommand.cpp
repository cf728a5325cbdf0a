/*
 * Keeps a storehouse record's enemy hit points in the command, then builds and shows the board
 * once the might check passes.
 */
#include "game/command/game/EnterTeshuBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterTeshuBattleCommand::execute(std::int32_t mapId, const SStorehousePVEToClient& record) {
    mapId_ = mapId;
    npcHP_ = record.listNPCHP;
    if (userData.ifBagFull()) return;
    mightCheck(kRoomStorehouse, [this] {
        if (!takeMap(mapId_)) return;
        // The level argument is a plain 0; nothing from the record replaces it.
        fightModel.initTeshu(map, modelData, monsterIds, userData.getActiveHero(), npcHP_, 0, kPlayerClass, damageSignal,
                             results);
        showBoard();
    });
}

}  // namespace game
