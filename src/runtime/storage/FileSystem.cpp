/*
 * Answers folder questions through the error-code overloads of std::filesystem, so a failed query
 * comes back as false instead of an exception.
 */
#include "runtime/storage/FileSystem.h"

namespace rt {

bool FileSystem::isDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool FileSystem::createDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return isDirectory(path);
}

}  // namespace rt
