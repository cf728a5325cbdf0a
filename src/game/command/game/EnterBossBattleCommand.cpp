/*
 * Opens a boss battle once the might check passes, then builds the fight with the boss values.
 */
#include "game/command/game/EnterBossBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterBossBattleCommand::execute(std::int32_t mapId, std::int32_t bossLevel, std::int32_t bossHP, std::int32_t addFight) {
    // All four values are kept in members because the callback needs them when the reply comes,
    // after execute has returned.
    mapId_ = mapId;
    bossLevel_ = bossLevel;
    bossHP_ = bossHP;
    addFight_ = addFight;
    mightCheck(kRoomBoss, [this] {
        if (!takeMap(mapId_)) return;
        fightModel.initBoss(map, modelData, monsterIds, userData.getActiveHero(), bossLevel_, bossHP_, addFight_,
                            damageSignal, results);
        showBoard();
    });
}

}  // namespace game
