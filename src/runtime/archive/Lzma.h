#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// LZMA in the "alone" container (13-byte header: properties, dictionary size, 64-bit
// uncompressed size or all ones when unknown), through liblzma.
class Lzma {
public:
    // Outside bytes never inflate beyond this unless the caller asks for more.
    static constexpr std::size_t kDefaultMaxOutput = 64u << 20;
    // Decoder memory (mostly the dictionary the header asks for) is capped too.
    static constexpr std::uint64_t kDecoderMemLimit = 256u << 20;

    // Compresses into the alone container: the size field holds the input's size (so a
    // reader sizes its output once) and the end marker is written too.
    static std::vector<std::uint8_t> compressAlone(std::span<const std::uint8_t> data, int preset = 6);

    // Decompresses an alone stream. Fails (nullopt, error set) on a truncated or corrupt
    // stream, trailing bytes, or an output that would exceed maxOutput.
    static std::optional<std::vector<std::uint8_t>> decompressAlone(
        std::span<const std::uint8_t> data, std::string& error,
        std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace rt
