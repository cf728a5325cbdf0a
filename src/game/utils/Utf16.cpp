/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, leaving the UTF-8 bytes
 * themselves to the rt text functions. The functions keep no state.
 */
#include "game/utils/Utf16.h"

#include "runtime/text/Utf8.h"

namespace game {

std::u16string Utf16::fromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = rt::decodeUtf8At(text, i);
        // Code points past the 16-bit range take two units: U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16::toUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        // A pair is joined only when a low half follows, and the extra ++i then skips that half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            rt::appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            rt::appendUtf8(out, u);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::int32_t Utf16::length(std::string_view text) { return static_cast<std::int32_t>(rt::utf16Length(text)); }

}  // namespace game
