#pragma once
#include <filesystem>
#include <string>

namespace launcher {

// An exclusive lock on a storage folder, held while the object lives: one launcher, and so
// one game, installs into and runs from a storage folder at a time. The kernel drops it
// with the process, however that ends; it does not pass to a program started by exec.
class StorageLock {
public:
    static constexpr const char* kFileName = "launcher.lock";
    enum class Result { Held, Busy, Failed };

    StorageLock() = default;
    ~StorageLock() { release(); }
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    // Takes the lock without waiting; Busy while another holder has it.
    Result acquire(const std::filesystem::path& storage, std::string& error);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace launcher
