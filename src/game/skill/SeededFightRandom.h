#pragma once
#include <cstdint>
#include <random>

#include "game/skill/FightRandom.h"

namespace game {

// Uniform draws from a seeded generator: the same seed gives the same fights.
class SeededFightRandom final : public FightRandom {
public:
    explicit SeededFightRandom(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the device's entropy source.
    SeededFightRandom();

    double next() override;
    void seed(std::uint64_t s) { engine_.seed(s); }

private:
    std::mt19937_64 engine_;
};

}  // namespace game
