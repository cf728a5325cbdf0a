/*
 * Keeps players in memory and writes changed ones to disk on a second thread. A save only marks a
 * key; flush copies the marked players into the queue, and the writer takes the whole queue as a
 * batch. The player map and the changed set have no lock, so the public calls belong on one
 * thread, while the queue, errors and flags shared with the writer are guarded by mutex_.
 */
#include "devserver/PlayerStore.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "runtime/assets/AtomicFile.h"
#include "runtime/log/Log.h"

namespace devserver {

namespace fs = std::filesystem;

namespace {
constexpr std::uintmax_t kMaxFile = 64u * 1024 * 1024;

// Accepts only the exact name fileOf would build. The outputs count only when it returns true.
bool parseName(const std::string& file, std::int32_t& high, std::int32_t& low) {
    long long h = 0, l = 0;
    char tail = 0;
    if (std::sscanf(file.c_str(), "player-%lld-%lld.jso%c", &h, &l, &tail) != 3 || tail != 'n') return false;
    // sscanf ignores trailing text and leading zeros, so the name is rebuilt and compared:
    // "player-007-5.json" gives 7 and 5, but "player-7-5.json" differs and is refused.
    if (file != "player-" + std::to_string(h) + "-" + std::to_string(l) + ".json") return false;
    high = static_cast<std::int32_t>(h);
    low = static_cast<std::int32_t>(l);
    // Refuses numbers that do not survive the cut to 32 bits, such as 4294967296, which becomes 0.
    return std::to_string(high) == std::to_string(h) && std::to_string(low) == std::to_string(l);
}
}  // namespace

PlayerStore::PlayerStore(fs::path folder) : folder_(std::move(folder)) {
    // Without a folder no writer starts, and flush and the destructor recognise this by the thread
    // not being joinable.
    if (folder_.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    removeTemporaries();
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        std::int32_t high = 0, low = 0;
        // Called for its side effect of loading the player, so that nameTaken knows all of them
        // from the start.
        if (e.is_regular_file(ec) && parseName(e.path().filename().string(), high, low)) find(game::Uint64(high, low));
    }
    rt::log("devserver", "players in " + folder_.string() + ": " + std::to_string(players_.size()));
    writer_ = std::thread([this] { writeLoop(); });
}

PlayerStore::~PlayerStore() {
    if (!writer_.joinable()) return;
    flush();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    for (const auto& e : errors_) rt::log("devserver", e, 10);
}

// ".player-<high>-<low>.json.tmp.<pid>" of a process that is gone: a write a kill cut short.
void PlayerStore::removeTemporaries() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        const auto mark = name.rfind(".json.tmp.");
        std::int32_t high = 0, low = 0;
        // For ".player-3-7.json.tmp.812" the mark is at 11, so the 15 characters from index 1 give
        // "player-3-7.json" and the text from 21 gives "812".
        if (name.size() < 2 || name[0] != '.' || mark == std::string::npos ||
            !parseName(name.substr(1, mark + 5 - 1), high, low))
            continue;
        const std::string pidText = name.substr(mark + 10);
        char* end = nullptr;
        const long pid = std::strtol(pidText.c_str(), &end, 10);
        // Zero and negative ids are refused because kill would address process groups with them.
        if (pidText.empty() || *end != '\0' || pid <= 0) continue;
        // A live process may still be writing it (another server on the same folder).
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        if (fs::remove(e.path(), ec)) rt::log("devserver", "removed " + name + ", left by a server that was stopped");
    }
}

void PlayerStore::writeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and everything written
        auto batch = std::move(queue_);
        queue_.clear();
        // Set before unlocking, or sync would see an empty queue and return while this batch is
        // still being written.
        writing_ = true;
        lock.unlock();
        std::vector<std::string> failed;
        for (const auto& [file, player] : batch) {
            const std::string text = player.toJson().dump(1);
            std::string error;
            if (!rt::AtomicFile::write(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                       error))
                failed.push_back("cannot save the player: " + error);
        }
        lock.lock();
        writing_ = false;
        // Left for the next flush or the destructor to log. A failed player is not queued again;
        // its next save brings the next attempt.
        errors_.insert(errors_.end(), failed.begin(), failed.end());
        idle_.notify_all();
    }
}

fs::path PlayerStore::fileOf(const game::Uint64& a) const {
    return folder_ / ("player-" + std::to_string(a.high) + "-" + std::to_string(a.low) + ".json");
}

// The pointer stays valid while the store lives, since map nodes do not move and players are not
// erased.
LoginSync* PlayerStore::find(const game::Uint64& account) {
    if (auto it = players_.find(key(account)); it != players_.end()) return &it->second;
    if (folder_.empty()) return nullptr;
    const fs::path file = fileOf(account);
    std::error_code ec;
    if (!fs::exists(file, ec)) return nullptr;
    std::string error;
    auto bytes = rt::AtomicFile::read(file, kMaxFile, error);
    std::optional<LoginSync> player;
    if (bytes) {
        // Parsing without exceptions yields a discarded value for bad text, which fromJson refuses
        // as it is no object.
        const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        player = LoginSync::fromJson(j, &error);
        if (!player && error.empty()) error = "no JSON";
    }
    if (!player) {
        fs::rename(file, fs::path(file).concat(".broken"), ec);
        rt::log("devserver", "player file " + file.string() + " set aside: " + error, 10);
        return nullptr;
    }
    // The account asked for wins over whatever the file's contents say.
    player->account = account;
    return &players_.insert_or_assign(key(account), std::move(*player)).first->second;
}

// Does not mark the player changed; save must follow for it to reach the disk.
LoginSync& PlayerStore::put(const game::Uint64& account, LoginSync player) {
    player.account = account;
    return players_.insert_or_assign(key(account), std::move(player)).first->second;
}

bool PlayerStore::save(const game::Uint64& account) {
    if (!players_.count(key(account))) return false;
    if (!folder_.empty()) changed_.insert(key(account));
    return true;
}

void PlayerStore::flush() {
    if (!writer_.joinable()) return;
    std::vector<std::string> errors;
    {
        std::lock_guard lock(mutex_);
        // A copy still waiting from an earlier flush is replaced, so only the newest state is
        // written.
        for (const Key& k : changed_)
            if (auto it = players_.find(k); it != players_.end())
                queue_.insert_or_assign(fileOf(game::Uint64(k.first, k.second)), it->second);
        errors.swap(errors_);
    }
    if (!changed_.empty()) wake_.notify_one();
    changed_.clear();
    for (const auto& e : errors) rt::log("devserver", e, 10);
}

void PlayerStore::sync() {
    flush();
    std::unique_lock lock(mutex_);
    // Write failures from this round are logged by the next flush, not here. Without a folder the
    // condition holds at once.
    idle_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

bool PlayerStore::nameTaken(const std::string& name, const game::Uint64& except) const {
    // Compares exactly, and skips the excepted account so that it may keep its own name.
    for (const auto& [k, p] : players_)
        if (k != key(except) && p.avatar.szPlayerName == name) return true;
    return false;
}

}  // namespace devserver
