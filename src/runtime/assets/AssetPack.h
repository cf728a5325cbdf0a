#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/assets/AssetBytes.h"

namespace rt {

// Our packed asset container (the "Bin" folder's "assets.pack"). Little-endian:
//   header:  "KPAK" | u16 version (2) | u16 flags (0) | u32 entry count
//            | SHA-256 of the entries (32 bytes)
//   entry:   u8 kind | u16 name length | name (UTF-8) | u32 data length | data
// Names are asset names (file name without folder and extension). Every length is
// checked against the bytes left before it is used, so a damaged file is refused whole
// and never makes the reader allocate from an unchecked count; the digest catches the
// damage inside an entry's data that no length shows.
class AssetPack {
public:
    enum class Kind : std::uint8_t { Texture = 1, Sound = 2, Xml = 3, Bytes = 4 };
    struct Entry {
        Kind kind;
        std::string name;
        AssetBytes bytes;
    };

    static constexpr char kMagic[4] = {'K', 'P', 'A', 'K'};
    static constexpr std::uint16_t kVersion = 2;
    static constexpr std::size_t kDigestBytes = 32;
    static constexpr std::size_t kMaxNameBytes = 255;
    static constexpr const char* kFileName = "assets.pack";

    // Entries in file order; nullopt (with `error` set) when the bytes are no valid pack.
    // The entries share `bytes`.
    static std::optional<std::vector<Entry>> read(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                  std::string& error);
    static bool validName(std::string_view name);
};

// Builds a pack in memory, in the order entries are added.
class AssetPackWriter {
public:
    // False when the name is not valid (empty, too long, control characters).
    bool add(AssetPack::Kind kind, const std::string& name, std::span<const std::uint8_t> data);
    std::size_t size() const { return count_; }
    std::vector<std::uint8_t> finish() const;

private:
    std::vector<std::uint8_t> body_;
    std::uint32_t count_ = 0;
};

}  // namespace rt
