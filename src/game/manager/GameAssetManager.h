#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/manager/CsvManager.h"
#include "runtime/assets/AssetManager.h"
#include "runtime/assets/TableSink.h"

namespace game {

class ComponentConfig;
class KiroLibrary;

// The asset manager with the game's additions: it owns the table manager the loaded
// tables go to (`csvManager`) and gives the layout library of each loaded layout file
// (`getKiro`). Textures a group's layout asks for and the group lacks come from its root.
class GameAssetManager : public rt::AssetManager, private rt::TableSink {
public:
    explicit GameAssetManager(rt::Loop& loop);
    ~GameAssetManager() override;

    CsvManager& csvManager() { return csv_; }
    // The library of the loaded layout file of that name (made on first request), or null.
    KiroLibrary* getKiro(std::string_view layoutName);
    // The component registry its libraries build with; a group's manager takes its root's.
    void setComponents(const ComponentConfig* components) { components_ = components; }
    const ComponentConfig* components() const;
    void dispose() override;
    // Heap the tables took while they were read (the allocator's count before and after).
    std::int64_t tableHeapBytes() const { return tableHeap_; }

private:
    void tableText(std::string_view name, std::string_view text) override;
    bool tablePack(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> packTables() override;

    CsvManager csv_;
    std::int64_t tableHeap_ = 0;
    const ComponentConfig* components_ = nullptr;
    std::map<std::string, std::unique_ptr<KiroLibrary>, std::less<>> kiros_;
};

}  // namespace game
