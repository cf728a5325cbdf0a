#pragma once
#include <cstdint>

#include "game/command/game/BoardEntryCommand.h"

namespace game {

// A voyage-trial route: no bag test, no request; the board at once.
class EnterGreatWayBattleCommand : public BoardEntryCommand {
public:
    explicit EnterGreatWayBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterGreatWayBattleCommand") {}
    void execute(std::int32_t mapId, double hpFactor, double attackFactor);
};

}  // namespace game
