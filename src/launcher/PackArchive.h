#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/crypto/Digest.h"

namespace launcher {

// A zip archive (the packaged one or a verified pack) unpacked one entry at a time.
// Every entry name is checked when the archive is opened, before anything is written: one
// bad name or a declared size over the caps refuses the whole archive. While inflating, the
// real sizes are counted against the same caps, so an archive that lies about its sizes
// stops there. Entries are relative to the storage directory and must lie in `treeName`
// ("bin-assets/..."); they are written below the given root with that prefix taken off.
class PackArchive {
public:
    struct Limits {
        std::uint64_t maxEntryBytes = 256ull << 20;
        std::uint64_t maxTotalBytes = 1ull << 30;
        std::size_t maxEntries = 100000;
    };

    ~PackArchive();
    PackArchive(const PackArchive&) = delete;
    PackArchive& operator=(const PackArchive&) = delete;

    static std::unique_ptr<PackArchive> open(std::vector<std::uint8_t> bytes, std::string_view treeName,
                                             const Limits& limits, std::string& error);
    static std::unique_ptr<PackArchive> open(std::vector<std::uint8_t> bytes, std::string_view treeName,
                                             std::string& error) {
        return open(std::move(bytes), treeName, Limits{}, error);
    }

    // A relative name of plain parts: not empty, no leading "/", no "\", no ":" (drive
    // letters, streams), no "." or ".." part, no control characters.
    static bool isSafeEntryName(std::string_view name);

    std::size_t entryCount() const { return entries_.size(); }
    std::size_t remaining() const { return next_; }

    // Unpacks the next entry, from the end of the list towards its start (a folder's own
    // entry may come after its files). A file replaces whatever is at its path by a new
    // file (never writing into an existing one, which may be shared with the installed
    // tree) and is synced to disk. False with `error` on any failure; the caller then
    // discards everything written below `root`.
    bool unpackNext(const std::filesystem::path& root, std::string& error);
    // After a failed unpackNext: the disk refused the write (else the archive was at fault).
    bool diskFault() const { return diskFault_; }

    // The entry (relative to the tree) whose SHA-256 is taken from the very bytes written,
    // so the record of what was installed never comes from a later read of the disk.
    void watch(std::string relative) { watched_ = std::move(relative); }
    // The watched entry's digest once it has been unpacked.
    const std::optional<rt::Sha256Digest>& watchedDigest() const { return watchedDigest_; }

private:
    struct Entry {
        std::uint64_t index;
        std::string relative;  // below the tree, "" for the tree's own folder
        bool folder;
        std::uint64_t size;
    };
    struct Zip;
    PackArchive(std::unique_ptr<Zip> zip, std::vector<Entry> entries, Limits limits);

    std::unique_ptr<Zip> zip_;
    std::vector<Entry> entries_;
    std::size_t next_;
    bool diskFault_ = false;
    Limits limits_;
    std::uint64_t written_ = 0;
    std::string watched_;
    std::optional<rt::Sha256Digest> watchedDigest_;
};

}  // namespace launcher
