#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/storage/AppDirectories.h"

namespace rt {
class KeyValueStore;
}

namespace game {

// The run-time values behind Config and FileManager, one set per client: the program
// starting a client gives its start values (StartupEnvironment), the client keeps them in
// its context, and Config's class-level members are thin wrappers over them. So a second
// client in the same process starts from its own values, not from what the first left.
struct ConfigState {
    // The "config" store the getters read (may be absent).
    const rt::KeyValueStore* store = nullptr;
    // The same store for the one key the game writes there ("initsdk").
    rt::KeyValueStore* writableStore = nullptr;
    std::int32_t serverID = 0;
    // Built-in account server; the console's address commands replace these.
    std::string IP;
    std::int32_t port = 29000;
    std::string AssetsRootPath = "bin-assets/";
    std::string UiPath = "bin-assets/Ui/";
    std::vector<std::string> fontNames{"方正粗圆简体"};
    bool isLoad = false;
    bool isPlaySound = true;
    bool isShow = true;
    bool isGuide = false;
    bool isUpdate = false;
    bool sdkLogined = false;
    bool needDaBao = false;
    bool useDaBaoAsset = true;
    // False while a guide step holds the lists still.
    bool listCouldScroll = true;
    // Characters found missing from a font, kept once each in the order found.
    std::vector<std::pair<std::string, std::vector<std::string>>> lostFonts;

    // FileManager: the application and storage directories (unset: the desktop defaults,
    // taken on first use) and whether the launcher moved the assets to storage.
    std::optional<rt::AppDirectories> directories;
    bool moveAsset = false;
    // Where the packing mode writes "Bin" (unset: beside the application directory's sources).
    std::optional<std::filesystem::path> packOutputDir;

    ConfigState();
};

}  // namespace game
