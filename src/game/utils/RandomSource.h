#pragma once
#include <functional>
#include <utility>

#include "game/utils/ArrayUtils.h"

namespace game {

// The uniform source in [0, 1) of the client's random choices (random names), one per
// context: tests put a scripted sequence in its place.
class RandomSource {
public:
    RandomSource() = default;
    explicit RandomSource(std::function<double()> f) : f_(std::move(f)) {}
    double next() const { return f_ ? f_() : ArrayUtils::defaultRandom(); }
    void set(std::function<double()> f) { f_ = std::move(f); }

private:
    std::function<double()> f_;
};

}  // namespace game
