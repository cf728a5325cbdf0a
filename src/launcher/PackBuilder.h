#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/UpdateManifest.h"

namespace launcher {

// Build-side of the packs: zips an asset tree and signs the manifest. Used by the pack tool
// and by tests, which also write archives with names the launcher must refuse.
class PackBuilder {
public:
    struct File {
        std::string name;  // as stored in the archive
        std::vector<std::uint8_t> bytes;
        bool folder = false;
    };

    // The regular files and folders below `tree`, named "<treeName>/<relative path>".
    static std::vector<File> collect(const std::filesystem::path& tree, std::string_view treeName);
    // Writes the archive atomically (deflated; names exactly as given).
    static bool writeZip(const std::filesystem::path& out, const std::vector<File>& files, std::string& error);
    // Manifest text and its signature (hex) for `manifest`.
    static std::optional<std::string> sign(const std::string& manifestXml, const rt::Ed25519Seed& seed);
    // "asset_<n>.zip" files of `folder` listed with their sizes and digests.
    static UpdateManifest manifestOf(const std::filesystem::path& folder, int fullAssetVersion);
    // Writes the service's files into `folder`: "manifest.xml" of its packs, "manifest.sig",
    // and "update.xml" offering the highest pack (and `fullAssetVersion` when not 0).
    static bool publish(const std::filesystem::path& folder, const rt::Ed25519Seed& seed, int fullAssetVersion,
                        std::string& error);
};

}  // namespace launcher
