#pragma once
#include <cstdint>
#include <functional>

#include "game/command/game/BoardEntryCommand.h"

namespace game {

class Map;

// A sweep: a full bag reports false to the caller; else one might check (room 1), whose
// reply does nothing.
class EnterSaodangBattleCommand : public BoardEntryCommand {
public:
    explicit EnterSaodangBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterSaodangBattleCommand") {}
    void execute(std::function<void(bool)> callback, const Map& map, std::int32_t count);

private:
    std::function<void(bool)> callback_;
    const Map* sweptMap_ = nullptr;
    std::int32_t count_ = 0;
};

}  // namespace game
