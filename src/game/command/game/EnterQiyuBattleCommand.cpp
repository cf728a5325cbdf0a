/*
 * Copies an adventure record into the command, then builds the board once the might check lets it
 * through.
 */
#include "game/command/game/EnterQiyuBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterQiyuBattleCommand::execute(std::int32_t mapId, const SDescoveryInfoToClient& record) {
    // The continuation below captures only `this`, so what it needs from `record` is copied into
    // members first.
    mapId_ = mapId;
    npcHP_ = record.listNPCHP;
    createLevel_ = record.dwWhenCreateLevel;
    if (userData.ifBagFull()) return;
    mightCheck(kRoomAdventure, [this] {
        if (!takeMap(mapId_)) return;
        // Creation level 0 with a level-30 avatar gives 30; without an avatar it stays 0.
        const std::int32_t level = createLevel_ != 0 ? createLevel_
                                   : userData.AvatarInfo ? userData.AvatarInfo->dwPlayerLevel
                                                         : 0;
        fightModel.initQiyu(map, modelData, monsterIds, userData.getActiveHero(), npcHP_, level, kPlayerClass,
                            damageSignal, results);
        showBoard();
    });
}

}  // namespace game
