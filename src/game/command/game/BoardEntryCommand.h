#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "runtime/context/Command.h"

namespace game {

class FightDamageSignal;
class FightModel;
class GameAssetManager;
class Map;
class ModelData;
class SkillResultManager;
class UIManager;
class UserData;

// What the commands that enter a board battle share: the might check 28_37 with its
// modal wait for 28_38, the battle's map on the board models, and the request for the
// board screen.
class BoardEntryCommand : public rt::Command, public NetworkCommand {
public:
    // Room codes of the might check.
    static constexpr std::int32_t kRoomCheckpoint = 1;
    static constexpr std::int32_t kRoomAdventure = 4;
    static constexpr std::int32_t kRoomBoss = 8;
    static constexpr std::int32_t kRoomStorehouse = 16;
    static constexpr std::int32_t kPlayerClass = 5;
    static constexpr const char* kBoardScreen = "FightScreen";

    explicit BoardEntryCommand(rt::Injector& injector, std::string name);

protected:
    // Sends 28_37 for `room` with the formation's might and waits modally; `onPass` runs
    // when 28_38 reports 0 (otherwise its result text is shown). The command lives until
    // the reply.
    void mightCheck(std::int32_t room, std::function<void()> onPass);
    // The battle's map set on the board models: FightModel.map, ModelData.difficulty, the
    // monster ids of its CheckpointNpc. False (and nothing set) without a Map row.
    bool takeMap(std::int32_t mapId);
    // The board screen asked for; the manager yields none while it is not registered.
    void showBoard();
    // Done: the command goes.
    void finish();
    const Map* mapRow(std::int32_t mapId) const;

    UserData& userData;
    UIManager* uiManager = nullptr;
    FightModel& fightModel;
    ModelData& modelData;
    GameAssetManager* assets = nullptr;
    FightDamageSignal* damageSignal = nullptr;
    SkillResultManager* results = nullptr;
    const Map* map = nullptr;
    std::vector<std::string> monsterIds;
};

}  // namespace game
