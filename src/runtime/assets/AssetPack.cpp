/*
 * Reads and writes the asset container: magic, version, flags, entry count and a SHA-256 digest of
 * everything after the header, then the entries back to back. An entry is its kind, name length,
 * name, data length and data, with all integers low byte first. AssetPackWriter gathers entries in
 * body_ and puts the header in front in finish; AssetPack::read checks the same layout and returns
 * entries that point into the shared buffer.
 */
#include "runtime/assets/AssetPack.h"

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <limits>

namespace rt {

namespace {
// A cursor over the input. take either copies all n bytes and moves on, or returns false and moves
// nothing, so p and left always describe the unread rest.
struct Reader {
    const std::uint8_t* p;
    std::size_t left;
    bool take(void* out, std::size_t n) {
        if (n > left) return false;
        std::memcpy(out, p, n);
        p += n;
        left -= n;
        return true;
    }
    bool u8(std::uint8_t& v) { return take(&v, 1); }
    bool u16(std::uint16_t& v) {
        std::uint8_t b[2];
        if (!take(b, 2)) return false;
        // Built byte by byte, so the host's byte order does not matter: 0x34, 0x12 gives 0x1234.
        v = std::uint16_t(b[0] | (b[1] << 8));
        return true;
    }
    bool u32(std::uint32_t& v) {
        std::uint8_t b[4];
        if (!take(b, 4)) return false;
        v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        return true;
    }
};

// SHA-256 writes 32 bytes, so kDigestBytes must provide that much room.
std::array<std::uint8_t, AssetPack::kDigestBytes> digestOf(const std::uint8_t* p, std::size_t n) {
    std::array<std::uint8_t, AssetPack::kDigestBytes> out{};
    unsigned int len = 0;
    EVP_Digest(p, n, out.data(), &len, EVP_sha256(), nullptr);
    return out;
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
}  // namespace

// Shared by read and add, so the writer cannot produce a name the reader refuses. Bytes from 0x80
// up pass, which lets UTF-8 names through.
bool AssetPack::validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

std::optional<std::vector<AssetPack::Entry>> AssetPack::read(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                             std::string& error) {
    if (!bytes) {
        error = "no bytes";
        return std::nullopt;
    }
    Reader r{bytes->data(), bytes->size()};
    char magic[4];
    std::uint16_t version = 0, flags = 0;
    std::uint32_t count = 0;
    if (!r.take(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) {
        error = "not an asset pack (bad magic)";
        return std::nullopt;
    }
    if (!r.u16(version) || !r.u16(flags) || !r.u32(count)) {
        error = "truncated header";
        return std::nullopt;
    }
    if (version != kVersion) {
        error = "unsupported version " + std::to_string(version);
        return std::nullopt;
    }
    if (flags != 0) {
        error = "unknown flags";
        return std::nullopt;
    }
    std::uint8_t digest[kDigestBytes];
    if (!r.take(digest, kDigestBytes)) {
        error = "truncated header";
        return std::nullopt;
    }
    // Remembered before the cursor moves, because the digest covers all the entries.
    const std::uint8_t* body = r.p;
    const std::size_t bodyBytes = r.left;
    // Smallest entry: kind, name length, one name byte, data length.
    constexpr std::size_t kMinEntry = 1 + 2 + 1 + 4;
    // Keeps a false count from reserving huge memory: 80 bytes of entries allow at most 80 / 8 =
    // 10. Dividing instead of multiplying cannot overflow.
    if (count > r.left / kMinEntry) {
        error = "entry count " + std::to_string(count) + " larger than the file";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        std::uint16_t nameLen = 0;
        std::uint32_t dataLen = 0;
        if (!r.u8(kind) || !r.u16(nameLen) || nameLen > r.left) {
            error = "entry " + std::to_string(i) + " truncated";
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(r.p), nameLen);
        r.p += nameLen;
        r.left -= nameLen;
        if (!validName(name)) {
            error = "entry " + std::to_string(i) + " has an invalid name";
            return std::nullopt;
        }
        // The range must match the Kind values, since the byte is cast to Kind below; a new kind
        // needs this limit raised.
        if (kind < 1 || kind > 4) {
            error = "entry " + name + " has unknown kind " + std::to_string(kind);
            return std::nullopt;
        }
        if (!r.u32(dataLen) || dataLen > r.left) {
            error = "entry " + name + " truncated";
            return std::nullopt;
        }
        // Counted from the start of the file, not of the body, because the slice refers to the
        // whole buffer.
        std::size_t offset = std::size_t(r.p - bytes->data());
        r.p += dataLen;
        r.left -= dataLen;
        entries.push_back({Kind(kind), std::move(name), AssetBytes(bytes, offset, dataLen)});
    }
    if (r.left != 0) {
        error = "trailing bytes after the last entry";
        return std::nullopt;
    }
    // Checked last, so that a fuzzer still reaches the entry checks above.
    if (std::memcmp(digestOf(body, bodyBytes).data(), digest, kDigestBytes) != 0) {
        error = "the entries do not match the pack's digest (damaged data)";
        return std::nullopt;
    }
    return entries;
}

// Everything is checked before the first byte is appended, so a refused entry leaves body_ and
// count_ unchanged. A two-byte name with three bytes of data adds 1 + 2 + 2 + 4 + 3 = 12 bytes.
// The 16-bit name length relies on kMaxNameBytes not exceeding 65535.
bool AssetPackWriter::add(AssetPack::Kind kind, const std::string& name, std::span<const std::uint8_t> data) {
    if (!AssetPack::validName(name) || data.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    body_.push_back(std::uint8_t(kind));
    put16(body_, std::uint16_t(name.size()));
    body_.insert(body_.end(), name.begin(), name.end());
    put32(body_, std::uint32_t(data.size()));
    body_.insert(body_.end(), data.begin(), data.end());
    ++count_;
    return true;
}

// Leaves the writer unchanged, so more entries can be added and finish called again. With no
// entries it gives a valid pack with a count of zero.
std::vector<std::uint8_t> AssetPackWriter::finish() const {
    std::vector<std::uint8_t> out(AssetPack::kMagic, AssetPack::kMagic + 4);
    put16(out, AssetPack::kVersion);
    // The flags; read refuses any value but zero.
    put16(out, 0);
    put32(out, count_);
    const auto digest = digestOf(body_.data(), body_.size());
    out.insert(out.end(), digest.begin(), digest.end());
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
}

}  // namespace rt
