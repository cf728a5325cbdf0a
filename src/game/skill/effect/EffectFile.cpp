/*
 * Cuts an effect file into views of its texture and XML by the offset in its last 4 bytes, and
 * joins two such parts into a file.
 */
#include "game/skill/effect/EffectFile.h"

namespace game {

std::optional<EffectFile> EffectFile::split(std::span<const std::uint8_t> bytes, std::string& why) {
    const std::size_t n = bytes.size();
    if (n < 4) {
        why = "shorter than its offset field (" + std::to_string(n) + " bytes)";
        return std::nullopt;
    }
    const std::uint32_t raw = std::uint32_t(bytes[n - 4]) << 24 | std::uint32_t(bytes[n - 3]) << 16 |
                              std::uint32_t(bytes[n - 2]) << 8 | std::uint32_t(bytes[n - 1]);
    const auto offset = std::int32_t(raw);
    // A 100-byte file allows offsets 1 to 96, and 96 gives an empty XML. The upper bound also
    // keeps the length computed below from wrapping.
    if (offset <= 0 || std::size_t(offset) > n - 4) {
        why = "atlas offset " + std::to_string(offset) + " outside the file of " + std::to_string(n) + " bytes";
        return std::nullopt;
    }
    // Both parts are views into `bytes`, which must outlive the result.
    EffectFile f;
    f.texture = bytes.first(std::size_t(offset));
    f.xml = std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset, n - 4 - std::size_t(offset));
    return f;
}

std::vector<std::uint8_t> EffectFile::compose(std::span<const std::uint8_t> texture, std::string_view xml) {
    std::vector<std::uint8_t> out(texture.begin(), texture.end());
    out.insert(out.end(), xml.begin(), xml.end());
    const auto v = std::uint32_t(texture.size());
    for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t((v >> shift) & 0xff));
    return out;
}

}  // namespace game
