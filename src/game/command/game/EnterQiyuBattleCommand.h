#pragma once
#include <cstdint>
#include <vector>

#include "game/command/game/BoardEntryCommand.h"
#include "game/network/packets/classes/SDescoveryInfoToClient.h"

namespace game {

// An adventure checkpoint: bag test, might check (room 4), then the board at the record's
// creation level (the player's level when it has none).
class EnterQiyuBattleCommand : public BoardEntryCommand {
public:
    explicit EnterQiyuBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterQiyuBattleCommand") {}
    void execute(std::int32_t mapId, const SDescoveryInfoToClient& record);

private:
    std::int32_t mapId_ = 0;
    std::vector<std::int32_t> npcHP_;
    std::int32_t createLevel_ = 0;
};

}  // namespace game
