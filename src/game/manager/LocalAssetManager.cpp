/*
 * Shares one asset manager per group folder among the screens that name it, counting users by
 * screen name. getLoaclAsset creates the manager and records the user, distoryLoaclAsset removes
 * the user, and drop ends the group when the list is empty or a load fails. The three maps in
 * LocalAssetGroups describe the same groups, two of them keyed by manager address, so they must
 * change together.
 */
#include "game/manager/LocalAssetManager.h"

#include <algorithm>

#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/RunningClient.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/storage/AppDirectories.h"

namespace game {

// Listeners go first because their callbacks hold a pointer to this struct and would call drop on
// the map being walked.
LocalAssetGroups::~LocalAssetGroups() {
    errorListeners.clear();
    for (auto& [name, manager] : loaclAssetDic) manager->dispose();
}

LocalAssetGroups& LocalAssetManager::groups() {
    if (auto* g = ofRunningClient<LocalAssetGroups>()) return *g;
    static LocalAssetGroups detached;
    return detached;
}

bool LocalAssetManager::hasLoaclAsset(std::string_view name) { return groups().loaclAssetDic.count(name) != 0; }

GameAssetManager* LocalAssetManager::getLoaclAsset(const std::string& name, const std::string& screenName) {
    LocalAssetGroups& g = groups();
    auto& loaclAssetDic = g.loaclAssetDic;
    auto it = loaclAssetDic.find(name);
    if (it == loaclAssetDic.end()) {
        // Both checks come before anything is stored, so a refused request leaves no trace in the
        // maps.
        if (!g.loop) {
            rt::log("Wrong", "asset group \"" + name + "\" requested before the loop was set", rt::kWrongPriority);
            return nullptr;
        }
        // A group name is one folder below the Ui path, nothing else.
        if (!rt::AppDirectories::isSafeRelative(name) || name.find('/') != std::string::npos) {
            rt::log("Wrong", "asset group name \"" + name + "\" is not a folder name", rt::kWrongPriority);
            return nullptr;
        }
        auto manager = std::make_shared<GameAssetManager>(*g.loop);
        manager->setStopOnError(true);
        manager->enqueue(FileManager::getFile(Config::UiPath() + name));
        const GameAssetManager* key = manager.get();
        LocalAssetGroups* owner = &g;
        // The name is captured by value because the callback outlives this call.
        g.errorListeners[key] = manager->loadErrorSignal.add([owner, name] { drop(*owner, name); });
        it = loaclAssetDic.emplace(name, std::move(manager)).first;
        g.loaclAssetSiganl[key];
    }
    auto& users = g.loaclAssetSiganl[it->second.get()];
    // A screen counts once however often it asks, so a single distoryLoaclAsset releases it.
    if (std::find(users.begin(), users.end(), screenName) == users.end()) users.push_back(screenName);
    return it->second.get();
}

void LocalAssetManager::distoryLoaclAsset(const std::string& name, const std::string& screenName) {
    LocalAssetGroups& g = groups();
    auto it = g.loaclAssetDic.find(name);
    if (it == g.loaclAssetDic.end()) return;
    auto& users = g.loaclAssetSiganl[it->second.get()];
    auto u = std::find(users.begin(), users.end(), screenName);
    if (u == users.end()) return;
    users.erase(u);
    if (users.empty()) drop(g, name);
}

std::vector<std::string> LocalAssetManager::users(std::string_view name) {
    LocalAssetGroups& g = groups();
    auto it = g.loaclAssetDic.find(name);
    if (it == g.loaclAssetDic.end()) return {};
    auto s = g.loaclAssetSiganl.find(it->second.get());
    return s == g.loaclAssetSiganl.end() ? std::vector<std::string>{} : s->second;
}

void LocalAssetManager::drop(LocalAssetGroups& g, const std::string& name) {
    auto it = g.loaclAssetDic.find(name);
    if (it == g.loaclAssetDic.end()) return;
    // Keeps the manager alive while its map entries go; with no loop it is destroyed on return.
    std::shared_ptr<GameAssetManager> manager = std::move(it->second);
    // From here `name` may dangle, since clear passes the key stored in this very entry.
    g.loaclAssetDic.erase(it);
    g.loaclAssetSiganl.erase(manager.get());
    g.errorListeners.erase(manager.get());
    manager->dispose();
    // Destroyed on a later turn: this may run inside the manager's own load step.
    if (g.loop) g.loop->post([manager] {});
}

void LocalAssetManager::clear() {
    LocalAssetGroups& g = groups();
    while (!g.loaclAssetDic.empty()) drop(g, g.loaclAssetDic.begin()->first);
}

}  // namespace game
