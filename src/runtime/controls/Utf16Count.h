#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Text lengths in UTF-16 units, as input limits count them: a character outside the
// basic plane counts 2, every other character 1. Malformed bytes count 1 each.
std::size_t utf16Length(std::string_view utf8);
// The longest prefix of whole characters that fits in `maxUnits`.
std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits);
// The longest prefix of whole characters that fits in `maxBytes` bytes of UTF-8.
std::string utf8Prefix(std::string_view utf8, std::size_t maxBytes);

}  // namespace rt
