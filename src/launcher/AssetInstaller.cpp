/*
 * Builds an asset tree in a staging folder and swaps it with the installed one, so the tree path
 * goes from one whole version to the next. The caller runs beginStage, puts files into staging(),
 * may add recordModule, and ends with commit or abandon. The only state held in memory is the
 * storage path; versions and digests are read from disk on each call.
 */
#include "launcher/AssetInstaller.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace launcher {
namespace {

// A read-only descriptor is enough for fsync and also opens folders, whose entries need a sync of
// their own after a rename.
bool syncPath(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Every folder of the tree, deepest last, so their entries (the renames and new files
// of the unpack) are on disk before the exchange.
bool syncFolders(const fs::path& root) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec) && !syncPath(it->path())) return false;
    // The iterator does not visit root itself, so it is synced here; an iteration error also
    // counts as failure.
    return !ec && syncPath(root);
}

// RENAME_EXCHANGE needs both paths to exist, so commit uses a plain rename when no tree is
// installed yet.
bool exchange(const fs::path& a, const fs::path& b) {
    return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// Copies the folders of `from` and hard-links its regular files; anything else is left out.
bool linkCopy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        fs::path target = to / fs::relative(it->path(), from, ec);
        if (ec) return false;
        if (it->is_symlink(ec)) continue;
        // The walk gives a folder before its contents, so the target's parent is there when a link
        // is made.
        if (it->is_directory(ec)) fs::create_directory(target, ec);
        else if (it->is_regular_file(ec)) fs::create_hard_link(it->path(), target, ec);
        if (ec) return false;
    }
    return !ec;
}

// A new, synced file at `p` (never written through a hard link shared with the tree).
bool writeFresh(const fs::path& p, const std::string& text) {
    std::error_code ec;
    // Removing the name first detaches a file linked from the installed tree; writing in place
    // would change that tree's copy too. O_EXCL then insists on a new file.
    fs::remove(p, ec);
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

std::optional<std::string> firstLine(const fs::path& p) {
    std::ifstream in(p);
    std::string text;
    // An empty file has no line and gives nullopt, like a missing one.
    if (!in || !std::getline(in, text)) return std::nullopt;
    return text;
}

}  // namespace

AssetInstaller::AssetInstaller(fs::path storage) : storage_(std::move(storage)) {}

std::optional<int> AssetInstaller::recover() {
    std::error_code ec;
    fs::remove_all(staging(), ec);
    fs::remove_all(storage_ / kTrashName, ec);
    return installedVersion();
}

std::optional<int> AssetInstaller::installedVersion() const {
    auto text = firstLine(tree() / kMarkerName);
    if (!text) return std::nullopt;
    int v = 0;
    auto [p, err] = std::from_chars(text->data(), text->data() + text->size(), v);
    // The whole line must be the number: "12" gives 12, while "12a" or a value too large for int
    // gives nullopt.
    if (err != std::errc() || p != text->data() + text->size()) return std::nullopt;
    return v;
}

bool AssetInstaller::recordModule(const rt::Sha256Digest& digest, std::string& error) {
    if (writeFresh(staging() / kModuleDigestName, rt::Digest::toHex(digest))) return true;
    error = "cannot record the game module";
    return false;
}

std::optional<rt::Sha256Digest> AssetInstaller::moduleDigest() const {
    auto text = firstLine(tree() / kModuleDigestName);
    return text ? rt::Digest::fromHexFixed<32>(*text) : std::nullopt;
}

bool AssetInstaller::beginStage(bool empty, std::string& error) {
    std::error_code ec;
    fs::remove_all(staging(), ec);
    if (!fs::create_directories(staging(), ec)) {
        error = "cannot create the staging folder";
        return false;
    }
    // A first install has no tree to copy and starts empty even when `empty` is false.
    if (!empty && fs::is_directory(tree(), ec) && !linkCopy(tree(), staging())) {
        error = "cannot copy the installed tree";
        abandon();
        return false;
    }
    // The marker is the tree's own; a stale one must not survive into the new tree.
    fs::remove(staging() / kMarkerName, ec);
    return true;
}

bool AssetInstaller::commit(int version, std::string& error) {
    if (!writeFresh(staging() / kMarkerName, std::to_string(version))) {
        error = "cannot mark the staged tree";
        return false;
    }
    if (!syncFolders(staging())) {
        error = "cannot sync the staged tree";
        return false;
    }
    std::error_code ec;
    // An exchange leaves the old tree under the staging name; the rename covers a first install.
    // Syncing the storage folder afterwards puts the swap itself on disk.
    bool swapped = fs::exists(tree(), ec) ? exchange(staging(), tree()) : (fs::rename(staging(), tree(), ec), !ec);
    if (!swapped || !syncPath(storage_)) {
        error = "cannot swap in the staged tree";
        return false;
    }
    // The staging folder now holds the old tree.
    fs::remove_all(staging(), ec);
    return true;
}

void AssetInstaller::abandon() {
    std::error_code ec;
    fs::remove_all(staging(), ec);
}

bool AssetInstaller::removeTree(std::string& error) {
    std::error_code ec;
    fs::path trash = storage_ / kTrashName;
    // A filled trash folder would make the rename below fail, so it goes first. A missing tree
    // counts as removed.
    fs::remove_all(trash, ec);
    if (fs::exists(tree(), ec)) {
        fs::rename(tree(), trash, ec);
        if (ec || !syncPath(storage_)) {
            error = "cannot remove the installed tree";
            return false;
        }
    }
    fs::remove_all(trash, ec);
    return true;
}

}  // namespace launcher
