#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testsupport {

// The largest difference of one colour channel between two 0xRRGGBB colours.
inline int channelDiff(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

}  // namespace testsupport
