#pragma once
#include <cstdint>

#include "game/model/networkData/UserData.h"
#include "runtime/context/Command.h"
#include "runtime/context/Injector.h"

namespace game {

// The fight id the guide's "Fight" conditions compare with.
class CommitFightIDCommand : public rt::Command {
public:
    void execute(std::int32_t fightID) { injector().getInstance<UserData>().fightID = fightID; }
};

}  // namespace game
