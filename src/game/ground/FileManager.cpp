/*
 * Turns relative asset paths into full ones under one of two roots, chosen by the moveAsset flag
 * of a ConfigState. The forms without a state pass Config::state() on, so both kinds follow the
 * same rules. Settle the flag and the directories before asking for files, since a path already
 * handed out keeps its old root.
 */
#include "game/ground/FileManager.h"

#include "BuildPaths.h"
#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

bool FileManager::MoveAsset() { return Config::state().moveAsset; }

void FileManager::setMoveAsset() { Config::state().moveAsset = true; }

void FileManager::readMoveAsset(ConfigState& state, const rt::KeyValueStore* store) {
    // Can only raise the flag: a null store, an absent key or a stored false leaves an earlier
    // true standing.
    if (store && store->getBool("MoveAsset").value_or(false)) state.moveAsset = true;
}

void FileManager::readMoveAsset(const rt::KeyValueStore* store) { readMoveAsset(Config::state(), store); }

void FileManager::setDirectories(rt::AppDirectories dirs) { Config::state().directories = std::move(dirs); }

const rt::AppDirectories& FileManager::directories(ConfigState& state) {
    // Filled on first use and kept; the returned reference points into the state, so it must not
    // be held across a reset.
    if (!state.directories) state.directories = rt::AppDirectories::desktop(DEFAULT_APP_DIR);
    return *state.directories;
}

const rt::AppDirectories& FileManager::directories() { return directories(Config::state()); }

std::filesystem::path FileManager::getRootPath(ConfigState& state) {
    return state.moveAsset ? directories(state).storage : directories(state).application;
}

std::filesystem::path FileManager::getRootPath() { return getRootPath(Config::state()); }

std::filesystem::path FileManager::getFile(ConfigState& state, std::string_view path) {
    // Checked before joining, because operator/ drops the left side when the right one is
    // absolute.
    if (!rt::AppDirectories::isSafeRelative(path)) {
        rt::log("Wrong", "asset path refused: \"" + std::string(path) + "\"", rt::kWrongPriority);
        return {};
    }
    return getRootPath(state) / std::filesystem::path(path);
}

std::filesystem::path FileManager::getFile(std::string_view path) { return getFile(Config::state(), path); }

void FileManager::reset() {
    ConfigState& s = Config::state();
    s.directories.reset();
    s.moveAsset = false;
}

}  // namespace game
