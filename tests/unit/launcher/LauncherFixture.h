/*
 * Helpers shared by the launcher tests: a temporary folder that cleans up after itself, and
 * functions that turn text, files, folders and zip archives into values a test can compare. Trees
 * are read as maps from relative path to contents, so one comparison covers names and data
 * together. Archives pass through a short-lived file, because the builder writes to a path while
 * the tests want bytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "launcher/PackBuilder.h"

namespace launcher::test {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folders.
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("launcher-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeText(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on disk when the
    // function returns.
    std::ofstream(p, std::ios::binary) << text;
}

// Every regular file below `root`, by relative path, with its contents.
inline std::map<std::string, std::string> treeOf(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    // A missing root counts as an empty tree, since the directory iterator would throw on it.
    if (!std::filesystem::exists(root)) return out;
    for (auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[std::filesystem::relative(e.path(), root).generic_string()] = readText(e.path());
    return out;
}

// An archive of the given files (name -> contents) as bytes.
inline std::vector<std::uint8_t> zipOf(const std::filesystem::path& scratch, const std::vector<PackBuilder::File>& files) {
    std::string error;
    // `scratch` must be an existing folder. The file is deleted before returning, so callers can
    // still check that the folder is empty.
    auto path = scratch / "fixture.zip";
    std::filesystem::remove(path);
    EXPECT_TRUE(PackBuilder::writeZip(path, files, error)) << error;
    auto text = readText(path);
    std::filesystem::remove(path);
    return bytesOf(text);
}

// The last field is false for a file; folder entries set it to true and carry no bytes.
inline PackBuilder::File file(std::string name, std::string_view text) { return {std::move(name), bytesOf(text), false}; }

}  // namespace launcher::test
