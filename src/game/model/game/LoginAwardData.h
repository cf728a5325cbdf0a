#pragma once
#include <cstdint>
#include <vector>

#include "game/model/game/AwardData.h"

namespace game {

// One day of the sign-in cycle: its place among the days shown (0 today), the VIP level
// from which it is doubled (0: never) and its rewards.
struct LoginAwardData {
    std::int32_t count = 0;
    std::int32_t Double = 0;
    std::vector<AwardData> items;
};

}  // namespace game
