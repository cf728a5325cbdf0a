// Update manifests and pack archives are outside input: the manifest check and the zip
// opener must refuse anything malformed cleanly, and an archive that opens must only ever
// name entries inside its tree.
#include <cstdint>
#include <string>
#include <vector>

#include "launcher/PackArchive.h"
#include "launcher/UpdateManifest.h"
#include "runtime/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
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
