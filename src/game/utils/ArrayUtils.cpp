/*
 * Supplies the default random source and small byte-array helpers for text, equality and zero
 * runs.
 */
#include "game/utils/ArrayUtils.h"

#include <random>

namespace game {

double ArrayUtils::defaultRandom() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

std::string ArrayUtils::GetBytesString(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::uint8_t b : bytes) {
        // Bytes 1 and 255 give "1 255 ", including the final blank.
        out += std::to_string(b);
        out += ' ';
    }
    return out;
}

bool ArrayUtils::ByteArrayEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::int32_t ArrayUtils::ZeroInARow(std::span<const std::uint8_t> bytes) {
    std::int32_t best = 0, run = 0;
    for (std::uint8_t b : bytes) {
        // A non-zero byte ends the run: 0, 0, 5, 0 gives 2.
        run = b == 0 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace game
