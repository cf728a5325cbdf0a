#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The layout of an effect file: a texture (PNG bytes in our asset tree) from offset 0,
// then the atlas XML, then in the last 4 bytes the XML's offset as a big-endian int32.
struct EffectFile {
    std::span<const std::uint8_t> texture;  // [0, X)
    std::string_view xml;                   // [X, L - 4)

    // Null, with the reason in `why`, when the bytes cannot hold that layout: shorter than
    // the offset field, an offset before the start or past the XML's end, an empty
    // texture part. The XML itself is checked where the atlas is made.
    static std::optional<EffectFile> split(std::span<const std::uint8_t> bytes, std::string& why);
    // An effect file of that texture and XML (the effect-file tool's output).
    static std::vector<std::uint8_t> compose(std::span<const std::uint8_t> texture, std::string_view xml);
};

}  // namespace game
