#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/crypto/Digest.h"

namespace launcher {

// The installed asset tree in the storage directory ("bin-assets") and its atomic
// replacement. A new version is built in a staging folder beside it — a pack over a
// hard-linked copy of the installed tree, or alone for a rebuild — marked with its
// version, synced, and swapped in with one atomic exchange of the two folders. The stored
// "version" is the caller's to write once `commit` has returned. So at any moment the tree
// is exactly one version's: the old one until the exchange, the new one after it.
//
// At start `recover` discards a leftover staging or trash folder (an install that did not
// reach its exchange, or an old tree not yet deleted) and reports the tree's version.
class AssetInstaller {
public:
    static constexpr const char* kTreeName = "bin-assets";
    static constexpr const char* kStagingName = "bin-assets.staging";
    static constexpr const char* kTrashName = "bin-assets.trash";
    // Inside the tree: the version its contents are.
    static constexpr const char* kMarkerName = ".assetversion";
    // Inside the tree: the SHA-256 (hex) of the game module as it was unpacked from the
    // packaged archive or a verified pack; the module is loaded only while it matches.
    static constexpr const char* kModuleDigestName = ".moduledigest";
    // The game module inside the tree, as the packaged archive ships it.
    static constexpr const char* kModuleName = "GameMain.so";

    explicit AssetInstaller(std::filesystem::path storage);

    const std::filesystem::path& storage() const { return storage_; }
    std::filesystem::path tree() const { return storage_ / kTreeName; }
    std::filesystem::path staging() const { return storage_ / kStagingName; }

    // Discards leftovers; nullopt when no tree (or no marked tree) is installed.
    std::optional<int> recover();
    // The installed tree's version, from its marker.
    std::optional<int> installedVersion() const;

    // A fresh staging folder: a copy of the installed tree (files hard-linked, never
    // shared for writing) or, with `empty`, nothing.
    bool beginStage(bool empty, std::string& error);
    // Marks the staged tree as `version`, syncs it and swaps it in. False leaves the
    // installed tree as it was.
    bool commit(int version, std::string& error);
    // Records in the staged tree the digest of the module it now holds.
    bool recordModule(const rt::Sha256Digest& digest, std::string& error);
    // The installed tree's module record.
    std::optional<rt::Sha256Digest> moduleDigest() const;
    // Drops the staging folder (a refused or failed install).
    void abandon();
    // Removes the installed tree: renamed away in one step, then deleted.
    bool removeTree(std::string& error);

private:
    std::filesystem::path storage_;
};

}  // namespace launcher
