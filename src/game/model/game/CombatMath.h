#pragma once
#include <cstdint>

namespace game {

// Combat arithmetic on signed 32-bit integers: sums and products wrap as 32-bit machine
// integers do, so a wild value from the server gives a wrong number, never undefined
// behaviour. Real-valued formulas are cut back with MathUtils::ToInt32.
struct CombatMath {
    static constexpr std::int32_t add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t mul(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // base + (level + 3) x (perLevel + perClass x cls): the growth rule of equipment, and of
    // heroes before their fates. Level 0 already carries three levels of growth.
    static constexpr std::int32_t grown(std::int32_t base, std::int32_t level, std::int32_t perLevel,
                                        std::int32_t perClass, std::int32_t cls) {
        return add(base, mul(add(level, 3), add(perLevel, mul(perClass, cls))));
    }
};

}  // namespace game
