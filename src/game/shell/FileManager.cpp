/*
 * Joins relative asset paths to one of two roots, chosen by MoveAsset at each call, so paths built
 * before the flag changes keep the old root.
 */
#include "game/shell/FileManager.h"

#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

void FileManager::readMoveAsset(const rt::KeyValueStore* store) {
    // A null store, a missing key or a stored false leaves the flag unchanged.
    if (store && store->getBool("MoveAsset").value_or(false)) setMoveAsset();
}

const rt::AppDirectories& FileManager::directories() {
    if (!dirs_) dirs_ = rt::AppDirectories::desktop(DEFAULT_APP_DIR);
    return *dirs_;
}

std::filesystem::path FileManager::getRootPath() {
    return MoveAsset ? directories().storage : directories().application;
}

std::filesystem::path FileManager::getFile(std::string_view path) {
    if (!rt::AppDirectories::isSafeRelative(path)) {
        rt::log("Wrong", "asset path refused: \"" + std::string(path) + "\"", rt::kWrongPriority);
        return {};
    }
    return getRootPath() / std::filesystem::path(path);
}

}  // namespace game
