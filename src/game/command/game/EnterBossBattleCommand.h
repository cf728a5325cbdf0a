#pragma once
#include <cstdint>

#include "game/command/game/BoardEntryCommand.h"

namespace game {

// A boss: no bag test; might check (room 8), then the board with the boss values.
class EnterBossBattleCommand : public BoardEntryCommand {
public:
    explicit EnterBossBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterBossBattleCommand") {}
    void execute(std::int32_t mapId, std::int32_t bossLevel, std::int32_t bossHP, std::int32_t addFight);

private:
    std::int32_t mapId_ = 0, bossLevel_ = 0, bossHP_ = 0, addFight_ = 0;
};

}  // namespace game
