#pragma once
#include <cstdint>
#include <vector>

#include "game/model/game/AwardData.h"

namespace game {

class Upgrade;

// One level gift: its row, its place in the table and its rewards.
struct LevelAwardData {
    const Upgrade* sig = nullptr;
    std::int32_t index = 0;
    std::vector<AwardData> items;
};

}  // namespace game
