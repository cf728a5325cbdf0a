#include "game/manager/LocalAssetManager.h"

#include <algorithm>

#include "game/manager/GameAssetManager.h"
#include "game/shell/Config.h"
#include "game/shell/FileManager.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/storage/AppDirectories.h"

namespace game {

bool LocalAssetManager::hasLoaclAsset(std::string_view name) { return loaclAssetDic.count(name) != 0; }

GameAssetManager* LocalAssetManager::getLoaclAsset(const std::string& name, const std::string& screenName) {
    auto it = loaclAssetDic.find(name);
    if (it == loaclAssetDic.end()) {
        if (!loop_) {
            rt::log("Wrong", "asset group \"" + name + "\" requested before the loop was set", rt::kWrongPriority);
            return nullptr;
        }
        // A group name is one folder below the Ui path, nothing else.
        if (!rt::AppDirectories::isSafeRelative(name) || name.find('/') != std::string::npos) {
            rt::log("Wrong", "asset group name \"" + name + "\" is not a folder name", rt::kWrongPriority);
            return nullptr;
        }
        auto manager = std::make_shared<GameAssetManager>(*loop_);
        manager->setStopOnError(true);
        manager->enqueue(FileManager::getFile(Config::UiPath + name));
        const GameAssetManager* key = manager.get();
        errorListeners_[key] = manager->loadErrorSignal.add([name] { drop(name); });
        it = loaclAssetDic.emplace(name, std::move(manager)).first;
        loaclAssetSiganl[key];
    }
    auto& users = loaclAssetSiganl[it->second.get()];
    if (std::find(users.begin(), users.end(), screenName) == users.end()) users.push_back(screenName);
    return it->second.get();
}

void LocalAssetManager::distoryLoaclAsset(const std::string& name, const std::string& screenName) {
    auto it = loaclAssetDic.find(name);
    if (it == loaclAssetDic.end()) return;
    auto& users = loaclAssetSiganl[it->second.get()];
    auto u = std::find(users.begin(), users.end(), screenName);
    if (u == users.end()) return;
    users.erase(u);
    if (users.empty()) drop(name);
}

std::vector<std::string> LocalAssetManager::users(std::string_view name) {
    auto it = loaclAssetDic.find(name);
    if (it == loaclAssetDic.end()) return {};
    auto s = loaclAssetSiganl.find(it->second.get());
    return s == loaclAssetSiganl.end() ? std::vector<std::string>{} : s->second;
}

void LocalAssetManager::drop(const std::string& name) {
    auto it = loaclAssetDic.find(name);
    if (it == loaclAssetDic.end()) return;
    std::shared_ptr<GameAssetManager> manager = std::move(it->second);
    loaclAssetDic.erase(it);
    loaclAssetSiganl.erase(manager.get());
    errorListeners_.erase(manager.get());
    manager->dispose();
    // Destroyed on a later turn: this may run inside the manager's own load step.
    if (loop_) loop_->post([manager] {});
}

void LocalAssetManager::clear() {
    while (!loaclAssetDic.empty()) drop(loaclAssetDic.begin()->first);
}

}  // namespace game
