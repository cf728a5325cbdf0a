#pragma once
#include <cstdint>

namespace game {

// One kind's share of a clear: the kind index + 1 (1 to 5) and its tile count.
class DropData {
public:
    std::int32_t colorType = 0;
    std::int32_t colorNumber = 0;
};

}  // namespace game
