#pragma once
#include <filesystem>

namespace rt {

// Folder queries and creation for the game, which never calls the file system itself.
// Whole-file reads and atomic writes are AtomicFile's. Errors count as "no": an empty or
// unreadable path is no folder, and a folder that cannot be made is reported false.
class FileSystem {
public:
    FileSystem() = delete;

    static bool isDirectory(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createDirectories(const std::filesystem::path& path);
};

}  // namespace rt
