#include "game/skill/SeededFightRandom.h"

namespace game {

SeededFightRandom::SeededFightRandom() : engine_(std::random_device{}()) {}

double SeededFightRandom::next() {
    // The top 53 bits as a fraction: exactly representable, so never rounds up to 1.
    return double(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace game
