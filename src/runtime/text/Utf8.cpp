/*
 * Converts between UTF-8 bytes and code points, and measures or cuts text by UTF-16 units or by
 * bytes. All reading goes through decodeUtf8At, which moves its index by at least one byte per
 * call, so the loops here end on malformed input too. Prefixes are cut from the original bytes, so
 * malformed ones stay as they were.
 */
#include "runtime/text/Utf8.h"

namespace rt {

char32_t decodeUtf8At(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t extra;
    char32_t cp;
    char32_t min;
    // The lead byte gives the length, the first payload bits and the smallest value that length
    // may encode. For E2 82 AC, cp starts at 2, grows to 0x82, then to 0x20AC.
    if (b0 >= 0xC2 && b0 <= 0xDF) extra = 1, cp = b0 & 0x1F, min = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF) extra = 2, cp = b0 & 0x0F, min = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4) extra = 3, cp = b0 & 0x07, min = 0x10000;
    else {
        ++i;
        return kReplacementCharacter;
    }
    // i + extra is the index of the last byte. A sequence cut short costs only its lead byte, so
    // E2 82 at the end reads as two U+FFFD.
    if (i + extra >= s.size()) {
        ++i;
        return kReplacementCharacter;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The checks so far let through E0 80 80 (0, below 0x800) and F4 90 80 80 (0x110000).
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacementCharacter;
    }
    i += extra + 1;
    return cp;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(decodeUtf8At(s, i));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

namespace {
// Walks whole characters while `fits(units so far, bytes so far after this one, this
// one's units)` holds; returns the bytes taken.
template <class Fits>
std::size_t wholePrefix(std::string_view s, Fits fits) {
    std::size_t units = 0, i = 0;
    while (i < s.size()) {
        std::size_t next = i;
        const std::size_t u = decodeUtf8At(s, next) >= 0x10000 ? 2 : 1;
        // Tested before i moves: with one unit left, a four-byte character is left out whole.
        if (!fits(units + u, next)) break;
        units += u;
        i = next;
    }
    return i;
}
}  // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) units += decodeUtf8At(utf8, i) >= 0x10000 ? 2 : 1;
    return units;
}

std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits) {
    return std::string(utf8.substr(0, wholePrefix(utf8, [&](std::size_t units, std::size_t) { return units <= maxUnits; })));
}

std::string utf8Prefix(std::string_view utf8, std::size_t maxBytes) {
    return std::string(utf8.substr(0, wholePrefix(utf8, [&](std::size_t, std::size_t bytes) { return bytes <= maxBytes; })));
}

}  // namespace rt
