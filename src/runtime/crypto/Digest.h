#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// SHA-256 and Ed25519 over OpenSSL libcrypto; the only place that includes it.
using Sha256Digest = std::array<std::uint8_t, 32>;
using Ed25519PublicKey = std::array<std::uint8_t, 32>;
using Ed25519Seed = std::array<std::uint8_t, 32>;
using Ed25519Signature = std::array<std::uint8_t, 64>;

// SHA-256 over bytes that arrive in pieces (a file streamed through, an entry inflated).
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void update(std::span<const std::uint8_t> bytes);
    // The digest of everything given so far; the stream then starts anew.
    Sha256Digest finish();
    // The digest of a whole open file read from its start, or nullopt on a read error.
    static std::optional<Sha256Digest> ofFile(int fd);

private:
    struct State;
    State* state_;
};

class Digest {
public:
    Digest() = delete;

    static Sha256Digest sha256(std::span<const std::uint8_t> bytes);

    // False for any signature that does not verify, including malformed keys.
    static bool verifyEd25519(const Ed25519PublicKey& key, std::span<const std::uint8_t> message,
                              const Ed25519Signature& signature);
    // Signing is for the build-time pack tool; the client only verifies.
    static std::optional<Ed25519Signature> signEd25519(const Ed25519Seed& seed, std::span<const std::uint8_t> message);
    static std::optional<Ed25519PublicKey> publicKeyOf(const Ed25519Seed& seed);

    // Lower-case hex; `fromHex` accepts either case and needs exactly 2*N digits.
    static std::string toHex(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text);
    template <std::size_t N>
    static std::optional<std::array<std::uint8_t, N>> fromHexFixed(std::string_view text) {
        auto bytes = fromHex(text);
        if (!bytes || bytes->size() != N) return std::nullopt;
        std::array<std::uint8_t, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = (*bytes)[i];
        return out;
    }
};

}  // namespace rt
