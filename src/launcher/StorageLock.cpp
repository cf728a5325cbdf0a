/*
 * Claims a storage folder through flock on a file inside it, with fd_ serving as both the lock and
 * the record of holding it. The file stays after release.
 */
#include "launcher/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace launcher {

StorageLock::Result StorageLock::acquire(const std::filesystem::path& storage, std::string& error) {
    // A second open of the file would conflict with this object's own lock and report Busy.
    if (held()) return Result::Held;
    const auto path = storage / kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so it is saved first.
        const int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) return Result::Busy;
        error = "cannot lock " + path.string() + ": " + std::strerror(saved);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void StorageLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    fd_ = -1;
}

}  // namespace launcher
