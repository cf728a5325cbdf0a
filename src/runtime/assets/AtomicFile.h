#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Whole-file reads and writes for the asset tools and the packing mode.
class AtomicFile {
public:
    // Temporary file beside the target, fsync, rename over it, fsync of the directory:
    // a crash leaves the old file or the new one, never a torn one. Creates the folder.
    static bool write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error);
    // nullopt (with `error`) when the file cannot be read or is larger than `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                         std::string& error);
};

}  // namespace rt
