/*
 * Hashes the module through one descriptor and keeps that descriptor, which passes to the object
 * on success and is closed on the failure paths.
 */
#include "launcher/ModuleFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

std::unique_ptr<ModuleFile> ModuleFile::open(const std::filesystem::path& path,
                                             const std::optional<rt::Sha256Digest>& recorded, std::string& error) {
    if (!recorded) {
        error = "no game module was installed";
        return nullptr;
    }
    // O_NOFOLLOW refuses a link in the last path component, so a link is reported as a missing
    // module.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        error = "the game module is missing";
        return nullptr;
    }
    auto digest = rt::Sha256Stream::ofFile(fd);
    if (!digest || *digest != *recorded) {
        ::close(fd);
        error = "the game module is not the one installed";
        return nullptr;
    }
    return std::unique_ptr<ModuleFile>(new ModuleFile(path, fd));
}

ModuleFile::~ModuleFile() { ::close(fd_); }

// Valid in this process and while the object lives; after the destructor the number may name
// another file.
std::string ModuleFile::loadPath() const { return "/proc/self/fd/" + std::to_string(fd_); }

}  // namespace launcher
