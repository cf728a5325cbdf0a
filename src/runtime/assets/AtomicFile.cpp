/*
 * Stores and loads whole files as byte vectors. A write goes to a temporary file in the target's
 * folder and takes the target's place by a rename once the data is on disk. A read checks type and
 * size before it allocates. Both report a failure by their return value and a text in `error`.
 */
#include "runtime/assets/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace rt {

namespace fs = std::filesystem;

bool AtomicFile::write(const fs::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
    std::error_code ec;
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(dir, ec);
    // The process id keeps two processes writing the same target off each other's temporary file.
    // It lies in the target's folder because rename() cannot cross file systems.
    std::string tmpName = ".";
    tmpName += target.filename().string();
    tmpName += ".tmp.";
    tmpName += std::to_string(::getpid());
    fs::path tmp = dir / tmpName;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    // write() may take fewer bytes than offered, so the loop goes on from `done`; an interrupted
    // call is repeated.
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        else done += std::size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // Kept because close() may overwrite errno before the message is built.
    int saved = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(ok ? errno : saved);
        ::unlink(tmp.c_str());
        return false;
    }
    // Makes the rename itself durable. Its result does not count: the new file is already in
    // place.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> AtomicFile::read(const fs::path& path, std::uintmax_t maxBytes,
                                                          std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "file of " + std::to_string(size) + " bytes exceeds the limit of " + std::to_string(maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size);
    // An empty file skips the read and gives an empty vector, not an error.
    if (size && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = "read failed";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace rt
