/*
 * Wraps OpenSSL for SHA-256, in one go or streamed, and for Ed25519 keys and signatures, and
 * converts bytes to and from hex. Keys and contexts sit in unique_ptrs with matching deleters, so
 * early returns release them. The Ed25519 functions report failure as false or an empty optional.
 * A stream takes any number of update() calls, and finish() returns the digest and starts it anew.
 */
#include "runtime/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <unistd.h>

#include <memory>

namespace rt {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

struct Sha256Stream::State {
    MdCtx ctx{EVP_MD_CTX_new()};
};

Sha256Stream::Sha256Stream() : state_(new State) { EVP_DigestInit_ex(state_->ctx.get(), EVP_sha256(), nullptr); }
Sha256Stream::~Sha256Stream() { delete state_; }

void Sha256Stream::update(std::span<const std::uint8_t> bytes) {
    EVP_DigestUpdate(state_->ctx.get(), bytes.data(), bytes.size());
}

Sha256Digest Sha256Stream::finish() {
    Sha256Digest out{};
    unsigned int n = 0;
    EVP_DigestFinal_ex(state_->ctx.get(), out.data(), &n);
    // A finalised context takes no more data until it is initialised again; this lets the same
    // stream hash another message.
    EVP_DigestInit_ex(state_->ctx.get(), EVP_sha256(), nullptr);
    return out;
}

std::optional<Sha256Digest> Sha256Stream::ofFile(int fd) {
    Sha256Stream s;
    std::uint8_t buffer[64 * 1024];
    for (off_t at = 0;;) {
        // pread takes its own offset, so hashing starts at byte 0 wherever the descriptor stands
        // and leaves its position unchanged. Short reads are fine, since the offset grows by what
        // was really read.
        ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        s.update({buffer, static_cast<std::size_t>(n)});
        at += n;
    }
    return s.finish();
}

Sha256Digest Digest::sha256(std::span<const std::uint8_t> bytes) {
    Sha256Digest out{};
    SHA256(bytes.data(), bytes.size(), out.data());
    return out;
}

bool Digest::verifyEd25519(const Ed25519PublicKey& key, std::span<const std::uint8_t> message,
                           const Ed25519Signature& signature) {
    Pkey pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!pkey || !ctx) return false;
    // Ed25519 does its own hashing, so the digest type must be null and the whole message goes in
    // with a single call.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // Only 1 means a match; a mismatch and an error both come back as other values and give false.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

std::optional<Ed25519Signature> Digest::signEd25519(const Ed25519Seed& seed, std::span<const std::uint8_t> message) {
    Pkey pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!pkey || !ctx) return std::nullopt;
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return std::nullopt;
    Ed25519Signature sig{};
    // Goes in as the buffer's capacity and comes back as the bytes written, so any other length
    // counts as failure.
    std::size_t len = sig.size();
    if (EVP_DigestSign(ctx.get(), sig.data(), &len, message.data(), message.size()) != 1 || len != sig.size())
        return std::nullopt;
    return sig;
}

std::optional<Ed25519PublicKey> Digest::publicKeyOf(const Ed25519Seed& seed) {
    // OpenSSL derives the public half while building the key from the seed, so it only has to be
    // read out.
    Pkey pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
    if (!pkey) return std::nullopt;
    Ed25519PublicKey out{};
    std::size_t len = out.size();
    if (EVP_PKEY_get_raw_public_key(pkey.get(), out.data(), &len) != 1 || len != out.size()) return std::nullopt;
    return out;
}

std::string Digest::toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

// One bad character or an odd length rejects the whole text, while empty text gives an empty
// vector. The first digit is the high one: "1f" becomes 1 * 16 + 15 = 31.
std::optional<std::vector<std::uint8_t>> Digest::fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace rt
