#pragma once
#include <algorithm>

namespace game {

// The one source of chance of the fights: uniform numbers in [0, 1), never 1. Every draw
// of a fight (dodge, spread, crit, stun, random targets, the map) comes from here, so a
// seeded source replays a fight exactly.
class FightRandom {
public:
    virtual ~FightRandom() = default;
    virtual double next() = 0;

    // A uniform index below n (0 for n of 1 or less).
    int index(int n) {
        if (n <= 1) return 0;
        return std::min(n - 1, int(next() * n));
    }
};

}  // namespace game
