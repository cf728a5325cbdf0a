#pragma once
#include <cstdint>

#include "game/command/game/BoardEntryCommand.h"

namespace game {

// An ordinary checkpoint: bag test, might check (room 1), then the board.
class EnterBattleCommand : public BoardEntryCommand {
public:
    explicit EnterBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterBattleCommand") {}
    void execute(std::int32_t mapId);

private:
    std::int32_t mapId_ = 0;
};

}  // namespace game
