#pragma once
#include <filesystem>
#include <string_view>

namespace rt {

// The two directories of the application: the read-only application directory that
// holds the shipped assets, and the writable storage directory (settings store, logs,
// assets unpacked by the launcher).
struct AppDirectories {
    std::filesystem::path application;
    std::filesystem::path storage;

    // Desktop defaults: the given application directory and the per-user data
    // directory of this app (on Linux ~/.local/share/idlerpg/<program>/), created if
    // missing. Only the running programs call this; tests pass their own directories.
    static AppDirectories desktop(std::filesystem::path applicationDir, const char* program = "client");

    // True for a relative path that stays below its root: not empty, not absolute, no
    // ".." component, no backslash and no NUL. Paths from outside must pass this.
    static bool isSafeRelative(std::string_view path);
};

}  // namespace rt
