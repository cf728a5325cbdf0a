#pragma once
#include <cstdint>

#include "game/command/game/BoardEntryCommand.h"

namespace game {

// The scripted first battle: map 99998 with two fixed sides, at once.
class EnterFirstBattleCommand : public BoardEntryCommand {
public:
    static constexpr std::int32_t kFirstMap = 99998;
    explicit EnterFirstBattleCommand(rt::Injector& injector) : BoardEntryCommand(injector, "EnterFirstBattleCommand") {}
    void execute();
};

}  // namespace game
