/*
 * Converts between Unix seconds and calendar fields, using either a fixed offset or the system's
 * zone. Both directions consult the same atomic offset, so they agree as long as it is not changed
 * between calls.
 */
#include "game/utils/DeviceZone.h"

#include <atomic>

namespace game::DeviceZone {

namespace {
// INT32_MIN stands for "the system's zone"; an atomic so a test thread may set it.
constexpr int kSystem = INT32_MIN;
std::atomic<int> offset{kSystem};
constexpr std::int64_t kCalendarRange = 8'640'000'000'000;  // seconds a calendar date covers
}  // namespace

void setFixedOffset(std::optional<int> secondsEast) { offset = secondsEast ? *secondsEast : kSystem; }

std::optional<int> fixedOffset() {
    // Read once, so the test and the returned value cannot come from different settings.
    int o = offset;
    if (o == kSystem) return std::nullopt;
    return o;
}

bool toLocal(std::int64_t epochSeconds, std::tm& out) {
    // Checked first, which also keeps the offset addition below from overflowing.
    if (epochSeconds < -kCalendarRange || epochSeconds > kCalendarRange) return false;
    if (auto o = fixedOffset()) {
        const std::time_t t = static_cast<std::time_t>(epochSeconds + *o);
        if (::gmtime_r(&t, &out) == nullptr) return false;
        out.tm_isdst = 0;
        return true;
    }
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    return ::localtime_r(&t, &out) != nullptr;
}

std::int64_t fromLocal(std::tm tm) {
    if (auto o = fixedOffset()) {
        tm.tm_isdst = 0;
        // Undoes toLocal(): with an offset of 3600, local 01:00 on 1 January 1970 gives 3600 -
        // 3600 = 0.
        return std::int64_t(::timegm(&tm)) - *o;
    }
    // Lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    return std::int64_t(std::mktime(&tm));
}

}  // namespace game::DeviceZone
