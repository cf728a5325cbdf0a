// Update manifests and pack archives are outside input: the manifest check and the zip
// opener must refuse anything malformed cleanly, and an archive that opens must only ever
// name entries inside its tree. Each manifest is also signed with a test key and verified
// with its public half, so every input reaches the parser behind the signature check; a
// manifest that reads must read back the same from the text the pack tool writes of it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/SeedEdit.h"
#include "launcher/PackArchive.h"
#include "launcher/UpdateManifest.h"
#include "runtime/crypto/Digest.h"
#include "runtime/log/Log.h"

namespace {

constexpr std::string_view kSeed =
    "<manifest version=\"8\" fullAssetVersion=\"7\">\n"
    "  <pack version=\"7\" size=\"1234\" sha256=\"abababababababababababababababababababababababababababababababab\"/>\n"
    "  <pack version=\"8\" size=\"99\" sha256=\"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\"/>\n"
    "</manifest>\n";

constexpr rt::Ed25519Seed kTestSeed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The manifest verified under its own valid signature.
std::optional<launcher::UpdateManifest> signedRead(std::span<const std::uint8_t> manifest) {
    static const rt::Ed25519PublicKey key = *rt::Digest::publicKeyOf(kTestSeed);
    const auto sig = rt::Digest::signEd25519(kTestSeed, manifest);
    if (!sig) __builtin_trap();
    const std::string hex = rt::Digest::toHex(*sig) + "\n";
    std::string error;
    auto read = launcher::UpdateManifest::verify(manifest, bytesOf(hex), key, error);
    if (!read && (error == "manifest signature does not verify" || error == "manifest signature malformed") &&
        manifest.size() <= launcher::UpdateManifest::kMaxBytes)
        __builtin_trap();
    return read;
}

void manifest(std::string_view text) {
    const auto read = signedRead(bytesOf(text));
    if (!read) return;
    for (const auto& p : read->packs)
        if (read->find(p.version) != &p) __builtin_trap();
    const std::string written = read->toXml();
    const auto again = signedRead(bytesOf(written));
    if (!again || again->toXml() != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::textTarget(kSeed, data, size, manifest, 8);
    std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    // The first 128 bytes stand for the signature text, the rest for the manifest.
    const std::size_t split = size < 128 ? size : 128;
    (void)launcher::UpdateManifest::verify(std::span(bytes).subspan(split), std::span(bytes).first(split),
                                           rt::Ed25519PublicKey{}, error);
    std::string name(bytes.begin(), bytes.end());
    if (launcher::PackArchive::isSafeEntryName(name) &&
        (name.front() == '/' || name.find_first_of("\\:") != std::string::npos || name.starts_with("../") ||
         name.find("/../") != std::string::npos || name.ends_with("/..") || name == ".."))
        __builtin_trap();
    auto archive = launcher::PackArchive::open(std::move(bytes), "bin-assets", error);
    if (archive) (void)archive->entryCount();
    return 0;
}
