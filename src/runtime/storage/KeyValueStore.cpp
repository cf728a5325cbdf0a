/*
 * Keeps named values in memory as one JSON object and mirrors it to a single file in the store's
 * directory. Construction creates the directory, deletes leftover temporaries and loads the file,
 * moving aside one whose content cannot be used. Reads are served from memory alone. A change
 * builds a modified copy, writes it whole through writeFile() and replaces the object in memory
 * only after that succeeds, so a failed write leaves the old values readable. A file that exists
 * but cannot be opened sets unreadable_, and writeFile() then refuses to write.
 */
#include "runtime/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "runtime/log/Log.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kChannel = "storage";
constexpr int kPriority = 5;

std::string errnoText(int err) { return std::strerror(err); }

// Arrays and nested objects have no StoreValue form and give nullopt, so get() treats such a key
// as absent although keys() still lists it.
std::optional<StoreValue> toValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return StoreValue{nullptr};
        case nlohmann::json::value_t::boolean: return StoreValue{j.get<bool>()};
        case nlohmann::json::value_t::number_integer: return StoreValue{j.get<std::int64_t>()};
        // The parser gives non-negative integers this type, so an ordinary 5 passes here and
        // becomes an int64. 9223372036854775808, one past the int64 maximum, becomes a double
        // instead.
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return StoreValue{static_cast<std::int64_t>(u)};
            return StoreValue{static_cast<double>(u)};
        }
        case nlohmann::json::value_t::number_float: return StoreValue{j.get<double>()};
        case nlohmann::json::value_t::string: return StoreValue{j.get<std::string>()};
        default: return std::nullopt;
    }
}

nlohmann::json toJson(const StoreValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return nullptr;
            else
                return x;
        },
        v);
}

// Writes all of `text` to fd, retrying short writes and interruptions.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

struct KeyValueStore::Data {
    // Has to remain a JSON object, not an array or a bare value: lookups and keys() count on it.
    nlohmann::json object = nlohmann::json::object();
};

KeyValueStore::KeyValueStore(fs::path directory, std::string name)
    : directory_(std::move(directory)), data_(std::make_unique<Data>()) {
    file_ = directory_ / (name + ".json");
    std::error_code ec;
    fs::create_directories(directory_, ec);
    removeStaleTemps();
    load();
}

// Defined here, where Data is complete, because unique_ptr needs the full type to delete it.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::removeStaleTemps() {
    // A crash between writing a temporary file and renaming it leaves the temporary
    // behind; the real file is still the last complete one, so the leftover is junk.
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code ec;
    fs::directory_iterator it(directory_, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string fname = it->path().filename().string();
        if (fname.rfind(prefix, 0) == 0) {
            // A separate error code, so that one file that cannot be deleted does not end the
            // loop, which stops on ec.
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

void KeyValueStore::load() {
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link at this path counts as not regular
    // and is moved aside, even if its target is a good store.
    auto st = fs::symlink_status(file_, ec);
    if (ec || st.type() == fs::file_type::not_found) return;  // no store yet: empty
    if (st.type() != fs::file_type::regular) {
        moveAside("not a regular file");
        return;
    }
    auto size = fs::file_size(file_, ec);
    if (ec) {
        moveAside("size unreadable: " + ec.message());
        return;
    }
    if (size > kMaxFileBytes) {
        moveAside("larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        const int err = errno;
        // The content may be fine, so it is not treated as corrupt. Renaming over a file needs no
        // right to read it, so without this flag the next write could replace data that was never
        // loaded.
        unreadable_ = true;
        log(kChannel,
            "store file " + file_.string() + " cannot be opened (" + errnoText(err) +
                "); left in place, starting from defaults, nothing is written over it",
            kPriority);
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        moveAside("read error");
        return;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        moveAside("not valid JSON");
        return;
    }
    if (!parsed.is_object()) {
        moveAside("not a JSON object");
        return;
    }
    data_->object = std::move(parsed);
}

void KeyValueStore::moveAside(const std::string& reason) {
    std::error_code ec;
    fs::path target;
    // Takes the first free number, so earlier corrupt files are kept: with .corrupt-1 present the
    // next becomes .corrupt-2. If all 9999 are taken, target stays empty and the file is not
    // moved.
    for (int n = 1; n < 10000; ++n) {
        fs::path candidate = file_;
        candidate += ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            target = candidate;
            break;
        }
    }
    std::string text = "store file " + file_.string() + " is corrupt (" + reason + ")";
    if (!target.empty()) {
        fs::rename(file_, target, ec);
        if (!ec)
            text += "; moved to " + target.string();
        else
            text += "; could not move it aside: " + ec.message();
    }
    text += "; starting from defaults";
    log(kChannel, text, kPriority);
    data_->object = nlohmann::json::object();
}

bool KeyValueStore::writeFile(const std::string& text) {
    if (unreadable_) return false;  // said once, when it could not be opened
    // The temporary lies in the same directory so that rename() stays on one file system and
    // replaces the store in one step. Its prefix must match the one removeStaleTemps() looks for.
    std::string tmpl = (directory_ / (file_.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    if (fd < 0) {
        log(kChannel, "cannot create a temporary file for " + file_.string() + ": " + errnoText(errno),
            kPriority);
        return false;
    }
    const fs::path tmp(buf.data());
    // Takes the error number as an argument because close() may change errno between the failing
    // call and the message.
    auto fail = [&](const std::string& what, int err) {
        log(kChannel, "writing " + file_.string() + " failed (" + what + "): " + errnoText(err), kPriority);
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    };
    ::fchmod(fd, 0644);
    if (!writeAll(fd, text)) {
        int err = errno;
        ::close(fd);
        return fail("write", err);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // store's name on a file with missing content.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("fsync", err);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (hook_ && !hook_(WriteStep::TempFileSynced)) return false;  // simulated crash: leave tmp
    if (::rename(tmp.c_str(), file_.c_str()) != 0) return fail("rename", errno);
    // The rename is durable only once the directory entry is on disk.
    if (!syncDirectory(directory_))
        log(kChannel, "fsync of directory " + directory_.string() + " failed: " + errnoText(errno), kPriority);
    if (hook_) hook_(WriteStep::Renamed);
    // A failed directory sync is only logged: the new file is already in place, so the write
    // counts as done and memory must follow it.
    return true;
}

// A stored null comes back as a value holding nullptr, which differs from the nullopt for a
// missing key.
std::optional<StoreValue> KeyValueStore::get(std::string_view key) const {
    auto it = data_->object.find(key);
    if (it == data_->object.end()) return std::nullopt;
    return toValue(*it);
}

std::optional<bool> KeyValueStore::getBool(std::string_view key) const {
    auto v = get(key);
    if (v)
        if (auto* b = std::get_if<bool>(&*v)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> KeyValueStore::getInt(std::string_view key) const {
    auto v = get(key);
    if (!v) return std::nullopt;
    if (auto* i = std::get_if<std::int64_t>(&*v)) return *i;
    // 3.0 reads as 3, while 3.5 gives nullopt. The upper bound is strict because 2^63 itself does
    // not fit in an int64.
    if (auto* d = std::get_if<double>(&*v)) {
        // Whole-valued reals inside the 64-bit range (2^63 is exactly representable).
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 &&
            *d < 9223372036854775808.0)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> KeyValueStore::getDouble(std::string_view key) const {
    auto v = get(key);
    if (!v) return std::nullopt;
    if (auto* d = std::get_if<double>(&*v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::getString(std::string_view key) const {
    auto v = get(key);
    if (v)
        if (auto* s = std::get_if<std::string>(&*v)) return *s;
    return std::nullopt;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    for (auto it = data_->object.begin(); it != data_->object.end(); ++it) out.push_back(it.key());
    return out;
}

namespace {
std::string serialise(const nlohmann::json& j) {
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
}  // namespace

bool KeyValueStore::set(std::string_view key, StoreValue value) {
    // JSON has no notation for NaN or infinity, and the library would write null in their place.
    if (auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
        log(kChannel, "refused to store a non-finite number under \"" + std::string(key) + "\"", kPriority);
        return false;
    }
    nlohmann::json next = data_->object;
    next[std::string(key)] = toJson(value);
    const std::string text = serialise(next);
    if (!writeFile(text)) return false;
    // Read back what was written, so memory matches the file even where a text held
    // invalid UTF-8 and was repaired on the way out.
    data_->object = nlohmann::json::parse(text, nullptr, false);
    // Should the text not parse back, the copy that was serialised is kept, so the store does not
    // end up holding a discarded value.
    if (!data_->object.is_object()) data_->object = std::move(next);
    return true;
}

bool KeyValueStore::remove(std::string_view key) {
    // An absent key is already gone: success without a write.
    if (data_->object.find(key) == data_->object.end()) return true;
    nlohmann::json next = data_->object;
    next.erase(std::string(key));
    if (!writeFile(serialise(next))) return false;
    data_->object = std::move(next);
    return true;
}

bool KeyValueStore::clear() {
    nlohmann::json next = nlohmann::json::object();
    if (!writeFile(serialise(next))) return false;
    data_->object = std::move(next);
    return true;
}

}  // namespace rt
