#pragma once
// The development server's players, one JSON file per account in a data folder
// ("player-<high>-<low>.json", the recorded sync's JSON form plus nothing else). Every save
// goes through a temporary file, fsync and rename, so a kill at any moment leaves the old
// file or the new one. With no folder the players live in memory only.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "devserver/LoginSync.h"
#include "game/network/api/Uint64.h"

namespace devserver {

class PlayerStore {
public:
    explicit PlayerStore(std::filesystem::path folder);

    bool persistent() const { return !folder_.empty(); }
    // The account's player, read from its file on first use; null when it has none. A file
    // that does not read as a player is set aside (renamed ".broken") and logged, so that a
    // new creation does not overwrite what someone may want to look at.
    LoginSync* find(const game::Uint64& account);
    LoginSync& put(const game::Uint64& account, LoginSync player);
    // Writes the account's player; false (logged) when it cannot be written.
    bool save(const game::Uint64& account);
    // True when another account's player already has this name (loaded players only: the
    // folder's other files are read once, at start).
    bool nameTaken(const std::string& name, const game::Uint64& except) const;

    std::filesystem::path fileOf(const game::Uint64& account) const;

private:
    using Key = std::pair<std::int32_t, std::int32_t>;
    static Key key(const game::Uint64& a) { return {a.high, a.low}; }
    std::filesystem::path folder_;
    std::map<Key, LoginSync> players_;
};

}  // namespace devserver
