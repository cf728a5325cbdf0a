#include "devserver/PlayerStore.h"

#include <cstdio>

#include "runtime/assets/AtomicFile.h"
#include "runtime/log/Log.h"

namespace devserver {

namespace fs = std::filesystem;

namespace {
constexpr std::uintmax_t kMaxFile = 64u * 1024 * 1024;

bool parseName(const std::string& file, std::int32_t& high, std::int32_t& low) {
    long long h = 0, l = 0;
    char tail = 0;
    if (std::sscanf(file.c_str(), "player-%lld-%lld.jso%c", &h, &l, &tail) != 3 || tail != 'n') return false;
    if (file != "player-" + std::to_string(h) + "-" + std::to_string(l) + ".json") return false;
    high = static_cast<std::int32_t>(h);
    low = static_cast<std::int32_t>(l);
    return std::to_string(high) == std::to_string(h) && std::to_string(low) == std::to_string(l);
}
}  // namespace

PlayerStore::PlayerStore(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        std::int32_t high = 0, low = 0;
        if (e.is_regular_file(ec) && parseName(e.path().filename().string(), high, low)) find(game::Uint64(high, low));
    }
    rt::log("devserver", "players in " + folder_.string() + ": " + std::to_string(players_.size()));
}

fs::path PlayerStore::fileOf(const game::Uint64& a) const {
    return folder_ / ("player-" + std::to_string(a.high) + "-" + std::to_string(a.low) + ".json");
}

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
        const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        player = LoginSync::fromJson(j, &error);
        if (!player && error.empty()) error = "no JSON";
    }
    if (!player) {
        fs::rename(file, fs::path(file).concat(".broken"), ec);
        rt::log("devserver", "player file " + file.string() + " set aside: " + error, 10);
        return nullptr;
    }
    player->account = account;
    return &players_.insert_or_assign(key(account), std::move(*player)).first->second;
}

LoginSync& PlayerStore::put(const game::Uint64& account, LoginSync player) {
    player.account = account;
    return players_.insert_or_assign(key(account), std::move(player)).first->second;
}

bool PlayerStore::save(const game::Uint64& account) {
    if (folder_.empty()) return true;
    auto it = players_.find(key(account));
    if (it == players_.end()) return false;
    const std::string text = it->second.toJson().dump(1);
    std::string error;
    if (!rt::AtomicFile::write(fileOf(account),
                               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error)) {
        rt::log("devserver", "cannot save the player: " + error, 10);
        return false;
    }
    return true;
}

bool PlayerStore::nameTaken(const std::string& name, const game::Uint64& except) const {
    for (const auto& [k, p] : players_)
        if (k != key(except) && p.avatar.szPlayerName == name) return true;
    return false;
}

}  // namespace devserver
