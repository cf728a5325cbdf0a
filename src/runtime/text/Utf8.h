#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The one UTF-8 reader of the program. A well-formed sequence is the shortest encoding of
// a scalar value (no overlongs, no surrogates, nothing past U+10FFFF); anything else is
// malformed and every malformed byte on its own reads as U+FFFD, so "C0 80" is two
// replacement characters wherever it is counted, shown or typed.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at s[i] and moves i past it (one byte when malformed). i < s.size().
char32_t decodeUtf8At(std::string_view s, std::size_t& i);
std::u32string decodeUtf8(std::string_view s);
// Appends the encoding of cp; a surrogate or a value past U+10FFFF appends U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

// Text lengths in UTF-16 units, as input limits count them: a character outside the
// basic plane counts 2, every other character (a malformed byte too) 1.
std::size_t utf16Length(std::string_view utf8);
// The longest prefix of whole characters that fits in `maxUnits`.
std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits);
// The longest prefix of whole characters that fits in `maxBytes` bytes of UTF-8.
std::string utf8Prefix(std::string_view utf8, std::size_t maxBytes);

}  // namespace rt
