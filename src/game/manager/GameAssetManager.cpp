/*
 * Adds game tables and component libraries to the general asset manager. Libraries are built from
 * a layout on first request and cached by name, with textures and component settings falling back
 * to the root manager. Table data goes on to the CSV manager, and the heap change of each load is
 * added up.
 */
#include "game/manager/GameAssetManager.h"

#include "game/components/KiroLibrary.h"
#include "runtime/platform/MemoryReport.h"

namespace game {

GameAssetManager::GameAssetManager(rt::Loop& loop) : rt::AssetManager(loop) { setTableSink(this); }

// Defined here because deleting the libraries owned by kiros_ needs the full KiroLibrary type.
GameAssetManager::~GameAssetManager() = default;

KiroLibrary* GameAssetManager::getKiro(std::string_view layoutName) {
    if (auto it = kiros_.find(layoutName); it != kiros_.end()) return it->second.get();
    const auto* doc = getLayout(layoutName);
    // A missing layout is not cached, so a later request tries again.
    if (!doc) return nullptr;
    auto textures = [this](const std::string& name) {
        rt::Texture t = getTexture(name);
        if (!t && root() && root() != this) t = root()->getTexture(name);
        return t;
    };
    auto lib = std::make_unique<KiroLibrary>(*doc, textures, components());
    auto* raw = lib.get();
    kiros_.emplace(std::string(layoutName), std::move(lib));
    return raw;
}

const ComponentConfig* GameAssetManager::components() const {
    if (components_) return components_;
    // The cast gives null if the root is a plain asset manager.
    const auto* root = dynamic_cast<const GameAssetManager*>(this->root());
    return root && root != this ? root->components() : nullptr;
}

void GameAssetManager::dispose() {
    kiros_.clear();
    rt::AssetManager::dispose();
}

void GameAssetManager::tableText(std::string_view name, std::string_view text) {
    const std::int64_t before = rt::MemoryReport::heapInUse();
    csv_.analysisCsv(name, text);
    // The difference is signed: a load that frees more than it allocates lowers the sum.
    tableHeap_ += rt::MemoryReport::heapInUse() - before;
}

bool GameAssetManager::tablePack(std::span<const std::uint8_t> bytes) {
    const std::int64_t before = rt::MemoryReport::heapInUse();
    const bool read = csv_.readByteArray(bytes);
    tableHeap_ += rt::MemoryReport::heapInUse() - before;
    return read;
}

std::vector<std::uint8_t> GameAssetManager::packTables() { return csv_.writeByteArray(); }

}  // namespace game
