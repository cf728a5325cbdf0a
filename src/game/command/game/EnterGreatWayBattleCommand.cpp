/*
 * Opens a trial battle straight from the map row, with no server check, passing the two factors on
 * to FightModel.
 */
#include "game/command/game/EnterGreatWayBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterGreatWayBattleCommand::execute(std::int32_t mapId, double hpFactor, double attackFactor) {
    if (!takeMap(mapId)) return;
    // Without AvatarInfo the fight is built with level 0.
    const std::int32_t level = userData.AvatarInfo ? userData.AvatarInfo->dwPlayerLevel : 0;
    fightModel.initGreatway(map, modelData, monsterIds, userData.getActiveHero(), hpFactor, attackFactor, level,
                            kPlayerClass, damageSignal, results);
    showBoard();
}

}  // namespace game
