#pragma once
#include <cstdint>
#include <vector>

#include "game/command/game/BoardEntryCommand.h"
#include "game/network/packets/classes/SStorehousePVEToClient.h"

namespace game {

// A storehouse checkpoint: bag test, might check (room 16), then the board with the saved
// enemy hit points.
class EnterTeshuBattleCommand : public BoardEntryCommand {
public:
    explicit EnterTeshuBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterTeshuBattleCommand") {}
    void execute(std::int32_t mapId, const SStorehousePVEToClient& record);

private:
    std::int32_t mapId_ = 0;
    std::vector<std::int32_t> npcHP_;
};

}  // namespace game
