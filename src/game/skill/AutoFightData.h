#pragma once
#include <cstdint>
#include <string>

namespace game {

// One line of the idle battle's fight log: its kind and its rich text.
struct AutoFightData {
    std::int32_t type = 0;
    std::string text;
};

}  // namespace game
