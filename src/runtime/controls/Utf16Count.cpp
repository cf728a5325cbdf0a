/*
 * Measures and cuts UTF-8 text one sequence at a time. seqLen() returns at least 1, so the loops
 * advance even over malformed bytes, and the prefix functions stop before the first sequence that
 * would pass the limit.
 */
#include "runtime/controls/Utf16Count.h"

namespace rt {

namespace {
// Length in bytes of the UTF-8 sequence starting at s[i] (1 for a malformed byte).
std::size_t seqLen(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text is counted byte by byte.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
}  // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = seqLen(utf8, i);
        // Four-byte sequences encode characters beyond U+FFFF, which take a surrogate pair in
        // UTF-16. Thus "a" plus an emoji is 3 units, and a limit of 2 keeps only "a".
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0, i = 0;
    while (i < utf8.size()) {
        const std::size_t n = seqLen(utf8, i);
        const std::size_t u = n == 4 ? 2 : 1;
        if (units + u > maxUnits) break;
        units += u;
        i += n;
    }
    return std::string(utf8.substr(0, i));
}

std::string utf8Prefix(std::string_view utf8, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t n = seqLen(utf8, i);
        if (i + n > maxBytes) break;
        i += n;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace rt
