#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/StoreValue.h"

namespace rt {

// A named, persistent key-value store: one JSON object in `<directory>/<name>.json`.
//
// Every change is on disk before the call returns, written atomically (temporary file
// in the same directory, fsync, rename over the old file, fsync of the directory), so a
// crash at any point leaves either the old or the new file, never a torn one. A file
// that cannot be read as a JSON object is moved aside to `<name>.json.corrupt-<n>`,
// logged on channel "storage", and the store starts empty. A file that exists but cannot
// be opened (no read permission) is nobody's damage: it is left in place with one line
// saying why, the store starts empty and writes nothing over it (every change is refused).
class KeyValueStore {
public:
    // Points inside a write where a test hook may stop it, as a crash there would.
    enum class WriteStep { TempFileSynced, Renamed };
    // Returns false to abandon the write at that step (leaving the files as they are).
    using WriteHook = std::function<bool(WriteStep)>;

    KeyValueStore(std::filesystem::path directory, std::string name);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // nullopt: the key is absent; a held nullptr: the key holds null. Values of other
    // JSON kinds (arrays, objects) written by someone else are kept but read as absent.
    std::optional<StoreValue> get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key).has_value(); }

    // Typed reads: nullopt when the key is absent, holds null or holds another type.
    // An integer read accepts a whole-valued real; a real read accepts an integer.
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<std::int64_t> getInt(std::string_view key) const;
    std::optional<double> getDouble(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;

    std::vector<std::string> keys() const;

    // Each returns false (logged on "storage") when the change could not be written;
    // the store then keeps its previous contents, in memory and on disk.
    // A real that is not finite has no JSON form and is refused.
    bool set(std::string_view key, StoreValue value);
    bool remove(std::string_view key);
    bool clear();

    void setWriteHookForTest(WriteHook hook) { hook_ = std::move(hook); }

    // Largest store file read; anything bigger is treated as corrupt.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

private:
    struct Data;
    void load();
    void moveAside(const std::string& reason);
    void removeStaleTemps();
    bool writeFile(const std::string& text);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    std::unique_ptr<Data> data_;
    WriteHook hook_;
    bool unreadable_ = false;
};

}  // namespace rt
