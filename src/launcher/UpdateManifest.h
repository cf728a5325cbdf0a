#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/crypto/Digest.h"

namespace launcher {

// The signed list that the update service publishes beside "update.xml": the versions it
// offers and, per numbered pack, its byte size and SHA-256.
//   <manifest version="8" fullAssetVersion="7"><pack version="6" size="1234" sha256="..."/>...</manifest>
// The signature (Ed25519, lower-case hex in "manifest.sig") covers the manifest's exact bytes,
// so nothing is parsed before it verifies.
struct PackEntry {
    int version = 0;
    std::uint64_t size = 0;
    rt::Sha256Digest sha256{};
};

struct UpdateManifest {
    int version = 0;
    int fullAssetVersion = 0;
    std::vector<PackEntry> packs;

    const PackEntry* find(int packVersion) const;

    // Largest manifest and signature accepted.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    // Largest pack or packed file: room for the module of a sanitized build, which passes
    // 512 MB.
    static constexpr std::uint64_t kMaxPackBytes = 1ull << 30;

    // nullopt with `error` when the signature does not verify or the text is not a manifest.
    static std::optional<UpdateManifest> verify(std::span<const std::uint8_t> manifest,
                                                std::span<const std::uint8_t> signatureHex,
                                                const rt::Ed25519PublicKey& key, std::string& error);

    // The manifest text for the pack tool (and tests); `verify` reads it back.
    std::string toXml() const;

    // True when `bytes` is exactly the listed pack `packVersion`.
    bool matches(int packVersion, std::span<const std::uint8_t> bytes, std::string& error) const;
};

}  // namespace launcher
