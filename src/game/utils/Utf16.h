#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Our texts are UTF-8; the game counts lengths and positions in UTF-16 units. These
// convert between the two. Malformed UTF-8 decodes to U+FFFD per bad byte; a lone
// surrogate unit encodes to U+FFFD.
class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view text);
    static std::string toUtf8(std::u16string_view units);
    // Number of UTF-16 units of a UTF-8 text.
    static std::int32_t length(std::string_view text);
};

}  // namespace game
