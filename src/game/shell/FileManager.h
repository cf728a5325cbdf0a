#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/storage/AppDirectories.h"

namespace rt {
class KeyValueStore;
}

namespace game {

// Resolves asset paths: under the application directory, or under the storage
// directory once the launcher has moved the assets there ("MoveAsset").
class FileManager {
public:
    FileManager() = delete;

    static inline bool MoveAsset = false;
    static void setMoveAsset() { MoveAsset = true; }
    // Start-up: calls setMoveAsset when the store's "MoveAsset" holds true.
    static void readMoveAsset(const rt::KeyValueStore* store);

    // Taken once at start-up. Without a call, the desktop defaults are taken on first use.
    static void setDirectories(rt::AppDirectories dirs) { dirs_ = std::move(dirs); }
    static const rt::AppDirectories& directories();

    // `path` under getRootPath(). A path that would leave the root (absolute, "..",
    // backslash) gives an empty path, logged on "Wrong".
    static std::filesystem::path getFile(std::string_view path);
    static std::filesystem::path getRootPath();

    // Back to the start-up state (no directories taken, MoveAsset false).
    static void reset() {
        dirs_.reset();
        MoveAsset = false;
    }

private:
    static inline std::optional<rt::AppDirectories> dirs_;
};

}  // namespace game
