#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The board's tallies: the best combo and the tiles cleared of each kind, in total and in
// the current clear.
class FightData {
public:
    std::int32_t combo = 0;
    std::int32_t GOLD = 0, WOOD = 0, WATER = 0, FIRE = 0, SOIL = 0;
    std::int32_t GOLD_ONCE = 0, WOOD_ONCE = 0, WATER_ONCE = 0, FIRE_ONCE = 0, SOIL_ONCE = 0;
    std::int32_t pinfen = 0, pinfenCount = 0;

    void clearOnce() { GOLD_ONCE = WOOD_ONCE = WATER_ONCE = FIRE_ONCE = SOIL_ONCE = 0; }
    void clearPinfen() { pinfen = pinfenCount = 0; }
    void init() { combo = GOLD = WOOD = WATER = FIRE = SOIL = 0; }
    void setCom() { combo = GOLD = WOOD = WATER = FIRE = SOIL = 15; }

    // The total and the per-clear tally of a kind index (0 to 4); null for any other.
    std::int32_t* total(int kind) {
        switch (kind) {
            case 0: return &GOLD;
            case 1: return &WOOD;
            case 2: return &WATER;
            case 3: return &FIRE;
            case 4: return &SOIL;
            default: return nullptr;
        }
    }
    std::int32_t* once(int kind) {
        switch (kind) {
            case 0: return &GOLD_ONCE;
            case 1: return &WOOD_ONCE;
            case 2: return &WATER_ONCE;
            case 3: return &FIRE_ONCE;
            case 4: return &SOIL_ONCE;
            default: return nullptr;
        }
    }
};

}  // namespace game
