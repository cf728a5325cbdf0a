/*
 * Opens the scripted battle without a server check; both sides come from the fixed lists, so the
 * monster ids takeMap reads are not used.
 */
#include "game/command/game/EnterFirstBattleCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/model/networkData/UserData.h"

namespace game {

void EnterFirstBattleCommand::execute() {
    static const std::vector<std::string> mine{"900101", "900102", "900103", "900104", "900105", "900106"};
    static const std::vector<std::string> enemies{"900201", "900202", "900203", "900204", "900205", "900206"};
    if (!takeMap(kFirstMap)) return;
    fightModel.initFrist(map, modelData, mine, enemies, damageSignal, results);
    showBoard();
}

}  // namespace game
