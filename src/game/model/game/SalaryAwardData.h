#pragma once
#include <cstdint>
#include <vector>

#include "game/model/game/AwardData.h"

namespace game {

class Salary;

// One rank title of the salary screen: its row and rewards.
struct SalaryAwardData {
    std::int32_t id = 0;
    const Salary* sig = nullptr;
    std::vector<AwardData> items;
};

}  // namespace game
