#pragma once
// The development server's players, one JSON file per account in a data folder
// ("player-<high>-<low>.json", the recorded sync's JSON form plus nothing else). Saves are
// kept off the reply path: a save marks the player changed, and flush() (the server calls
// it once a second) hands a copy of every changed player to a writer thread, which makes
// it into text and writes it; so a player is written at most once per flush however often
// it changes, and the loop only copies it. Every write goes through a
// temporary file, fsync, rename and a fsync of the folder, so a kill at any moment leaves
// the old file or the new one, at most one flush behind. With no folder the players live
// in memory only.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/LoginSync.h"
#include "game/network/api/Uint64.h"

namespace devserver {

class PlayerStore {
public:
    // Temporaries a killed server left in the folder are removed here.
    explicit PlayerStore(std::filesystem::path folder);
    // Writes what is still unwritten, then stops the writer.
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    bool persistent() const { return !folder_.empty(); }
    // The account's player, read from its file on first use; null when it has none. A file
    // that does not read as a player is set aside (renamed ".broken") and logged, so that a
    // new creation does not overwrite what someone may want to look at.
    LoginSync* find(const game::Uint64& account);
    LoginSync& put(const game::Uint64& account, LoginSync player);
    // Marks the account's player changed, for the next flush; false when it has none.
    bool save(const game::Uint64& account);
    // Hands every changed player to the writer (and logs the writes that failed since the
    // last flush).
    void flush();
    // flush(), then waits until the writer has written everything handed to it.
    void sync();
    // True when another account's player already has this name (loaded players only: the
    // folder's other files are read once, at start).
    bool nameTaken(const std::string& name, const game::Uint64& except) const;

    std::filesystem::path fileOf(const game::Uint64& account) const;

private:
    using Key = std::pair<std::int32_t, std::int32_t>;
    static Key key(const game::Uint64& a) { return {a.high, a.low}; }
    void removeTemporaries();
    void writeLoop();
    std::filesystem::path folder_;
    std::map<Key, LoginSync> players_;
    std::set<Key> changed_;

    // Shared with the writer thread.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    // A copy of each changed player (the newest), made into text on the writer thread.
    std::map<std::filesystem::path, LoginSync> queue_;
    std::vector<std::string> errors_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace devserver
