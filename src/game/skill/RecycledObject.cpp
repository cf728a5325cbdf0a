#include "game/skill/RecycledObject.h"

#include <time.h>

#include <cstdint>

namespace game {
namespace {

// The coarse monotonic clock: millisecond-grained like the id, read from the kernel's
// shared page without the time-stamp counter. Every pooled request of a fight reads it.
std::int64_t monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

const std::int64_t kProgramStartMs = monotonicMs();

}  // namespace

void RecycledObject::initData() {
    uniqueId_ = double(monotonicMs() - kProgramStartMs);
    enableType_ = true;
}

}  // namespace game
