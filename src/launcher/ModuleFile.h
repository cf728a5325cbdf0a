#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/crypto/Digest.h"

namespace launcher {

// The game module of the installed tree, opened once and checked against the digest that
// was recorded when it was unpacked. What is loaded afterwards is this open file (by its
// descriptor), so a file put at the path after the check is never the one loaded.
class ModuleFile {
public:
    // Null with `error` when the file is missing, not a regular file, a link, unreadable,
    // or its bytes are not the recorded ones (or nothing was recorded).
    static std::unique_ptr<ModuleFile> open(const std::filesystem::path& path,
                                            const std::optional<rt::Sha256Digest>& recorded, std::string& error);
    ~ModuleFile();
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // Where it lies in the installed tree (for logs).
    const std::filesystem::path& path() const { return path_; }
    // The name under which the checked file itself is opened again (the loader's argument).
    std::string loadPath() const;

private:
    ModuleFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_;
};

}  // namespace launcher
