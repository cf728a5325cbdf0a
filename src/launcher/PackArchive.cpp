/*
 * Checks a zip held in memory from its directory data, then writes its entries to disk one call at
 * a time. open builds the entry list or refuses the archive, and unpackNext walks that list from
 * the back by counting next_ down. written_ grows across calls, so the total cap covers the whole
 * archive and not one entry. A watched name has to be set before its entry is reached, because the
 * digest is taken during that one pass. A failed entry is not offered again: next_ has already
 * moved past it.
 */
#include "launcher/PackArchive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <system_error>

namespace fs = std::filesystem;

namespace launcher {

// Keeps the archive's memory and its handle together. libzip reads from bytes without owning them,
// so the buffer must outlive the handle; the destructor body discards the handle before the
// members are destroyed.
struct PackArchive::Zip {
    std::vector<std::uint8_t> bytes;
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive) zip_discard(archive);
    }
};

PackArchive::PackArchive(std::unique_ptr<Zip> zip, std::vector<Entry> entries, Limits limits)
    : zip_(std::move(zip)), entries_(std::move(entries)), next_(entries_.size()), limits_(limits) {}

PackArchive::~PackArchive() = default;

bool PackArchive::isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.size() > 1024) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    std::size_t start = 0;
    // The bound includes name.size() so that the empty part after a trailing slash is looked at
    // too. "a/b/" ends with an empty part at 4, the end of the name, and passes; "a//b" has one
    // ending at 2 and is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // An empty part is only allowed as the trailing slash of a folder entry.
        if ((part.empty() && end != name.size()) || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::unique_ptr<PackArchive> PackArchive::open(std::vector<std::uint8_t> bytes, std::string_view treeName,
                                               const Limits& limits, std::string& error) {
    auto zip = std::make_unique<Zip>();
    zip->bytes = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(zip->bytes.data(), zip->bytes.size(), 0, &zerr);
    if (src) {
        zip->archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and must be freed here.
        if (!zip->archive) zip_source_free(src);
    }
    zip_error_fini(&zerr);
    if (!zip->archive) {
        error = "not a zip archive";
        return nullptr;
    }
    zip_int64_t count = zip_get_num_entries(zip->archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        error = "archive has too many entries";
        return nullptr;
    }
    // The slash is part of the comparison, so for the tree "bin-assets" a name such as
    // "bin-assets-old/x" does not match.
    const std::string prefix = std::string(treeName) + "/";
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip->archive, i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = "archive entry unreadable";
            return nullptr;
        }
        std::string_view name = st.name;
        if (!isSafeEntryName(name) || name.substr(0, prefix.size()) != prefix) {
            if (name != prefix) {
                error = "archive entry name refused: " + std::string(name);
                return nullptr;
            }
        }
        std::uint8_t opsys = 0;
        std::uint32_t attributes = 0;
        // For Unix entries the upper 16 bits hold the file mode; the mask keeps the file type, and
        // the value compared is that of a symbolic link.
        if (zip_file_get_external_attributes(zip->archive, i, 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000) {
            error = "archive entry is a link: " + std::string(name);
            return nullptr;
        }
        bool folder = name.back() == '/';
        // The entry's own cap is tested first, so an oversized entry is never added to total. With
        // the default limits the sum therefore cannot wrap.
        if (st.size > limits.maxEntryBytes || (total += st.size) > limits.maxTotalBytes) {
            error = "archive unpacks beyond the size cap";
            return nullptr;
        }
        std::string relative(name.substr(prefix.size()));
        // "bin-assets/img/" becomes "img" with folder set, and the tree's own entry becomes an
        // empty string, which unpackNext maps to root.
        if (folder && !relative.empty()) relative.pop_back();
        entries.push_back({static_cast<std::uint64_t>(i), std::move(relative), folder, st.size});
    }
    return std::unique_ptr<PackArchive>(new PackArchive(std::move(zip), std::move(entries), limits));
}

bool PackArchive::unpackNext(const fs::path& root, std::string& error) {
    if (next_ == 0) {
        error = "no entry left";
        return false;
    }
    diskFault_ = false;
    const Entry& e = entries_[--next_];
    fs::path target = e.relative.empty() ? root : root / e.relative;
    std::error_code ec;
    if (e.folder) {
        fs::create_directories(target, ec);
        // The result on disk decides, not ec, so a folder that already exists counts as success.
        if (!fs::is_directory(target)) {
            diskFault_ = true;
            error = "cannot create folder " + e.relative;
            return false;
        }
        return true;
    }
    // The folder's own entry may not have been unpacked yet. An error here is not tested, because
    // the open below fails if the parent is absent.
    fs::create_directories(target.parent_path(), ec);
    zip_file_t* in = zip_fopen_index(zip_->archive, e.index, 0);
    if (!in) {
        error = "cannot read entry " + e.relative;
        return false;
    }
    // A new inode: the old path may be a hard link into the installed tree.
    fs::remove(target, ec);
    // O_EXCL makes the open fail if the removal left something at the path, so an existing file is
    // never written into.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool ok = fd >= 0;
    bool disk = !ok;
    std::uint64_t got = 0;
    const bool watched = !watched_.empty() && e.relative == watched_;
    rt::Sha256Stream digest;
    std::uint8_t buffer[64 * 1024];
    while (ok) {
        zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        got += static_cast<std::uint64_t>(n);
        written_ += static_cast<std::uint64_t>(n);
        // Tested before the write, so the excess bytes do not reach the disk: with a declared size
        // of 100, a read that brings got to 101 ends the entry.
        if (got > e.size || got > limits_.maxEntryBytes || written_ > limits_.maxTotalBytes) {
            ok = false;
            break;
        }
        if (watched) digest.update({buffer, static_cast<std::size_t>(n)});
        // write may accept fewer bytes than asked, so the rest is sent again from off. A result of
        // zero counts as a disk fault, which keeps the loop from spinning.
        for (zip_int64_t off = 0; ok && off < n;) {
            ssize_t w = ::write(fd, buffer + off, static_cast<std::size_t>(n - off));
            if (w <= 0) ok = false, disk = true;
            else off += w;
        }
    }
    zip_fclose(in);
    // The loop catches entries that are too long; this catches one that ended early.
    if (ok && got != e.size) ok = false;
    if (fd >= 0) {
        if (ok && ::fsync(fd) != 0) ok = false, disk = true;
        if (::close(fd) != 0) ok = false, disk = true;
    }
    diskFault_ = disk;
    if (!ok) error = (disk ? "cannot write entry " : "cannot unpack entry ") + e.relative;
    else if (watched) watchedDigest_ = digest.finish();
    return ok;
}

}  // namespace launcher
