/*
 * Exercises a persistent key-value store against real files in a temporary directory. Values set
 * through one store object are read back through a second one, so that the disk and not memory is
 * tested. A write goes to a temporary file, is synced and then renamed over the JSON file, and a
 * hook can stop it in between. When a write fails, memory and file both keep the old value.
 * Unparsable files are moved aside under a numbered name, whereas unreadable ones stay where they
 * are.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "runtime/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using rt::KeyValueStore;
using rt::StoreValue;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact, which the comparisons with damaged contents need. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream closes on return, so a store opened next sees all
// the bytes; the directory must already exist.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Directory iteration has no defined order, so the names are sorted to make them comparable with a
// fixed list.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(KeyValueStore, ReopenReadsEveryTypeBackExactly) {
    testsupport::ScopedTempDir dir;
    // The values sit where types are easily confused: false, 0, the empty string and null must
    // stay four different things. The largest 64-bit integer would come back changed if it passed
    // through a double, which cannot hold it exactly.
    const std::vector<std::pair<std::string, StoreValue>> cases = {
        {"flagOn", true},
        {"flagOff", false},
        {"zero", std::int64_t{0}},
        {"negative", std::int64_t{-29000}},
        {"big", std::numeric_limits<std::int64_t>::max()},
        {"real", 0.6},
        {"text", std::string("channal_uc")},
        {"empty", std::string()},
        {"chinese", std::string("方正粗圆简体")},
        {"nothing", nullptr},
    };
    {
        // The inner scope destroys the writing store before the file is opened again.
        KeyValueStore store(dir.path(), "config");
        for (auto& [k, v] : cases) ASSERT_TRUE(store.set(k, v)) << k;
    }
    KeyValueStore reopened(dir.path(), "config");
    EXPECT_EQ(reopened.file(), dir.path() / "config.json");
    for (auto& [k, v] : cases) {
        auto got = reopened.get(k);
        ASSERT_TRUE(got.has_value()) << k;
        // Comparing the variants checks the held type as well as the value, so an integer 0
        // returned as false would fail.
        EXPECT_EQ(*got, v) << k;
    }
    EXPECT_EQ(reopened.keys().size(), cases.size());
}

// A stored null counts as present: get returns a value holding nullptr, and has is true. An absent
// key gives an empty optional.
TEST(KeyValueStore, AbsentNullAndValueAreDistinct) {
    testsupport::ScopedTempDir dir;
    KeyValueStore store(dir.path(), "config");
    ASSERT_TRUE(store.set("port", nullptr));
    ASSERT_TRUE(store.set("ip", std::string("10.0.0.1")));

    EXPECT_FALSE(store.get("missing").has_value());
    EXPECT_FALSE(store.has("missing"));
    ASSERT_TRUE(store.get("port").has_value());
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(*store.get("port")));
    EXPECT_TRUE(store.has("port"));
    // Typed reads fold null and absent together, as callers wanting a default need.
    EXPECT_FALSE(store.getInt("port").has_value());
    EXPECT_EQ(store.getString("ip"), "10.0.0.1");
}

TEST(KeyValueStore, TypedReadsRefuseOtherTypes) {
    testsupport::ScopedTempDir dir;
    writeFile(dir.path() / "config.json",
              R"({"i": 7, "whole": 29000.0, "frac": 1.5, "s": "true", "b": true, "arr": [1], "obj": {}})");
    KeyValueStore store(dir.path(), "config");
    // A real number without a fraction, such as 29000.0, may be read as an integer, but 1.5 is
    // refused rather than cut. Integers widen to double; booleans and strings are not converted.
    EXPECT_EQ(store.getInt("i"), 7);
    EXPECT_EQ(store.getInt("whole"), 29000);
    EXPECT_FALSE(store.getInt("frac").has_value());
    EXPECT_EQ(store.getDouble("i"), 7.0);
    EXPECT_FALSE(store.getBool("s").has_value());
    EXPECT_FALSE(store.getString("b").has_value());
    EXPECT_FALSE(store.getInt("b").has_value());
    EXPECT_FALSE(store.get("arr").has_value());
    EXPECT_FALSE(store.get("obj").has_value());
    // Values of kinds the store does not read are not dropped by a later write.
    ASSERT_TRUE(store.set("i", std::int64_t{8}));
    EXPECT_NE(readFile(dir.path() / "config.json").find("\"arr\""), std::string::npos);
}

TEST(KeyValueStore, WriteStoppedBeforeRenameKeepsOldFile) {
    testsupport::ScopedTempDir dir;
    const fs::path file = dir.path() / "config.json";
    {
        KeyValueStore store(dir.path(), "config");
        ASSERT_TRUE(store.set("port", std::int64_t{29000}));
        const std::string before = readFile(file);

        bool stopped = false;
        // Returning false from the hook abandons the write at that step. The temporary file is
        // complete by then, but the old file has not been touched.
        store.setWriteHookForTest([&](KeyValueStore::WriteStep step) {
            if (step == KeyValueStore::WriteStep::TempFileSynced) {
                stopped = true;
                return false;  // the "crash": the new contents never get renamed in
            }
            return true;
        });
        EXPECT_FALSE(store.set("port", std::int64_t{1}));
        EXPECT_TRUE(stopped);
        // The new value may enter memory only after the write has succeeded; otherwise this store
        // would answer 1 while a reopened one answers 29000.
        EXPECT_EQ(store.getInt("port"), 29000);
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(filesIn(dir.path()).size(), 2u);  // the file and the abandoned temporary
    }
    KeyValueStore reopened(dir.path(), "config");
    EXPECT_EQ(reopened.getInt("port"), 29000);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"config.json"});  // leftover cleared
}

TEST(KeyValueStore, WriteReachingRenameIsDurable) {
    testsupport::ScopedTempDir dir;
    std::vector<KeyValueStore::WriteStep> steps;
    {
        KeyValueStore store(dir.path(), "config");
        store.setWriteHookForTest([&](KeyValueStore::WriteStep s) {
            steps.push_back(s);
            return true;
        });
        ASSERT_TRUE(store.set("MoveAsset", true));
    }
    // Syncing has to come before the rename. In the other order a crash could leave the final name
    // on a file whose contents had not reached the disk.
    EXPECT_EQ(steps, (std::vector<KeyValueStore::WriteStep>{KeyValueStore::WriteStep::TempFileSynced,
                                                            KeyValueStore::WriteStep::Renamed}));
    EXPECT_EQ(KeyValueStore(dir.path(), "config").getBool("MoveAsset"), true);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"config.json"});
}

TEST(KeyValueStore, CorruptFileIsMovedAsideLoggedAndStoreStartsEmpty) {
    // Well-formed JSON is not enough: an array, a string or a number at the root is treated as
    // damage too, because the store needs an object. The binary case gives its length explicitly,
    // since its first byte is a zero that would otherwise end the string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", R"({"ip": "1.2.)"},
        {"array", "[1, 2, 3]"},
        {"text", "\"config\""},
        {"number", "42"},
        {"empty", ""},
        {"binary", std::string("\x00\xff\xfe{", 4)},
    };
    for (auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        testsupport::ScopedTempDir dir;
        const fs::path file = dir.path() / "config.json";
        writeFile(file, bytes);
        testsupport::LogCapture logs;
        KeyValueStore store(dir.path(), "config");
        EXPECT_TRUE(store.keys().empty());
        EXPECT_FALSE(fs::exists(file));
        // The damaged bytes are kept unchanged under the new name, so they can still be examined.
        EXPECT_EQ(readFile(dir.path() / "config.json.corrupt-1"), bytes);
        EXPECT_TRUE(logs.contains("storage", file.string()));
        EXPECT_TRUE(logs.contains("storage", "corrupt"));
        // The store is usable again at once.
        ASSERT_TRUE(store.set("version", std::int64_t{3}));
        EXPECT_EQ(KeyValueStore(dir.path(), "config").getInt("version"), 3);
    }
}

// The owner's file that this user may not read is not damage: it stays where it is, as
// it is, and one line says why. Root reads everything, so as root the store is opened by a
// child that gave up root first.
TEST(KeyValueStore, AFileThatCannotBeOpenedIsLeftInPlaceWithOneLineSayingWhy) {
    testsupport::ScopedTempDir dir;
    const fs::path file = dir.path() / "config.json";
    writeFile(file, R"({"ip": "10.0.0.1"})");
    fs::permissions(file, fs::perms::none);
    // The directory stays writable for every user, so a refusal can come from the file's own
    // permissions alone and moving the file aside would have been possible.
    fs::permissions(dir.path(), fs::perms::all);
    // Returns an empty string on success and otherwise the first thing that went wrong. It uses no
    // test assertions because it may run in a forked child, which reports to the parent through
    // its exit status.
    auto check = [&]() -> std::string {
        testsupport::LogCapture logs;
        {
            KeyValueStore store(dir.path(), "config");
            if (!store.keys().empty()) return "values were read";
            // Renaming needs rights on the directory and not on the file, so an ordinary write
            // would succeed here and replace contents that were never read.
            if (store.set("version", std::int64_t{3})) return "a change was written over the file";
        }
        if (fs::exists(dir.path() / "config.json.corrupt-1")) return "moved aside";
        if (!fs::exists(fs::symlink_status(file))) return "gone";
        if (logs.count("storage") != 1) return std::to_string(logs.count("storage")) + " lines";
        if (!logs.contains("storage", "Permission denied") || !logs.contains("storage", "left in place"))
            return "the line does not say why: " + logs.lines.at(0).text;
        return {};
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(check(), "");
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to be given up first; once the user is changed the process no longer
            // has the right to change its group. The child leaves through _exit so that it runs
            // neither the parent's exit handlers nor the destructor of the temporary directory.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            ::_exit(check().empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status has a meaning only if the child ended normally and not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the check failed, 2: could not give up root";
    }
    // Reading is allowed again so that the unchanged contents can be confirmed even when the test
    // does not run as root.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(file), R"({"ip": "10.0.0.1"})");
}

TEST(KeyValueStore, SecondCorruptFileDoesNotOverwriteTheFirst) {
    testsupport::ScopedTempDir dir;
    // One capture spans both openings, so the count of 2 means one line for each damaged file.
    testsupport::LogCapture logs;
    writeFile(dir.path() / "config.json", "first{");
    { KeyValueStore s(dir.path(), "config"); }
    writeFile(dir.path() / "config.json", "second{");
    { KeyValueStore s(dir.path(), "config"); }
    EXPECT_EQ(logs.count("storage"), 2u);
    EXPECT_EQ(readFile(dir.path() / "config.json.corrupt-1"), "first{");
    EXPECT_EQ(readFile(dir.path() / "config.json.corrupt-2"), "second{");
}

TEST(KeyValueStore, FailedWriteKeepsPreviousContentsAndSaysSo) {
    testsupport::ScopedTempDir dir;
    const fs::path sub = dir.path() / "store";
    KeyValueStore store(sub, "config");
    // This first write shows that the store creates its missing directory and gives the later
    // failure a value to preserve.
    ASSERT_TRUE(store.set("ip", std::string("a")));
    // Take the directory away under the store: no temporary file can be made there.
    fs::remove_all(sub);
    // A plain file now occupies the directory's name, so creating the directory again cannot
    // rescue the write.
    writeFile(sub, "not a directory");
    testsupport::LogCapture logs;
    EXPECT_FALSE(store.set("ip", std::string("b")));
    EXPECT_EQ(store.getString("ip"), "a");
    EXPECT_TRUE(logs.contains("storage", "config.json"));
}

// JSON has no notation for infinity or NaN. The value is refused with one log line per attempt,
// and the key does not come into being.
TEST(KeyValueStore, NonFiniteRealIsRefused) {
    testsupport::ScopedTempDir dir;
    KeyValueStore store(dir.path(), "config");
    testsupport::LogCapture logs;
    EXPECT_FALSE(store.set("x", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(store.set("x", std::nan("")));
    EXPECT_FALSE(store.has("x"));
    EXPECT_EQ(logs.count("storage"), 2u);
}

TEST(KeyValueStore, RemoveAndClearPersist) {
    testsupport::ScopedTempDir dir;
    {
        KeyValueStore store(dir.path(), "config");
        ASSERT_TRUE(store.set("a", std::int64_t{1}));
        ASSERT_TRUE(store.set("b", std::int64_t{2}));
        ASSERT_TRUE(store.remove("a"));
        // Removing a key that does not exist counts as success, because the wanted state already
        // holds.
        ASSERT_TRUE(store.remove("never-there"));
    }
    {
        KeyValueStore store(dir.path(), "config");
        EXPECT_FALSE(store.has("a"));
        EXPECT_EQ(store.getInt("b"), 2);
        ASSERT_TRUE(store.clear());
    }
    EXPECT_TRUE(KeyValueStore(dir.path(), "config").keys().empty());
}
