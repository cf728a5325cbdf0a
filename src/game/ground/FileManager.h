#pragma once
#include <filesystem>
#include <string_view>

#include "runtime/storage/AppDirectories.h"

namespace rt {
class KeyValueStore;
}

namespace game {

struct ConfigState;

// Resolves asset paths: under the application directory, or under the storage
// directory once the launcher has moved the assets there ("MoveAsset"). The
// directories and the flag are a client's (its ConfigState); the forms without one are
// thin wrappers over Config::state(), for code that runs once the client has started.
class FileManager {
public:
    FileManager() = delete;

    static bool MoveAsset();
    static void setMoveAsset();
    // Start-up: sets the flag when the store's "MoveAsset" holds true.
    static void readMoveAsset(ConfigState& state, const rt::KeyValueStore* store);
    static void readMoveAsset(const rt::KeyValueStore* store);

    // Without directories set, the desktop defaults are taken on first use.
    static void setDirectories(rt::AppDirectories dirs);
    static const rt::AppDirectories& directories(ConfigState& state);
    static const rt::AppDirectories& directories();

    // `path` under getRootPath(). A path that would leave the root (absolute, "..",
    // backslash) gives an empty path, logged on "Wrong".
    static std::filesystem::path getFile(ConfigState& state, std::string_view path);
    static std::filesystem::path getFile(std::string_view path);
    static std::filesystem::path getRootPath(ConfigState& state);
    static std::filesystem::path getRootPath();

    // Back to the start-up state (no directories taken, MoveAsset false).
    static void reset();
};

}  // namespace game
