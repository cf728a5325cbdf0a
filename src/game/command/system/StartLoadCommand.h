#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class AssetManager;
class Injector;
}  // namespace rt

namespace game {

class GameAssetManager;
struct ConfigState;
class StartConnectNetServiceSignal;

// The first load (StartLoadSignal): picks the platform's asset root, loads the start-up
// groups and the tables packed ("Bin", "FirstLoad"), loose ("FirstLoad", "Csv", "Sound")
// or, in the packing mode, reads the loose sources and writes the packed form. The game
// load feeds the loading bar; at 1 it adds the screen manager, starts the network, fills
// the sensitive-word filter and registers "writeTexture". When a table pack or asset pack
// is damaged it shows the damaged-data dialog instead and goes no further: a login road
// without tables would only fail later, and less clearly.
// The main asset manager, the screen manager and the network signal are shared objects;
// the first of them not mapped yet is mapped here (the first command that needs them).
class StartLoadCommand : public rt::Command {
public:
    // The injector name under which the screen manager's view (a DisplayObjectPtr) is mapped.
    static constexpr const char* kScreenManager = "UIManager";
    static constexpr const char* kDamagedHead = "错误";
    static constexpr const char* kDamagedText = "游戏数据已损坏，请重新安装游戏。";

    explicit StartLoadCommand(rt::Injector& injector);
    void execute(const std::function<void(double)>& progress);

    // When `assets` refused a damaged file: one "Wrong" line naming the files and the
    // damaged-data dialog (the screen groups' loads report theirs here too). False otherwise.
    static bool reportDamaged(rt::Injector& injector, const rt::AssetManager& assets, const std::string& what);

    // "bin-assets/android/", "bin-assets/ios/" or "bin-assets/pc/".
    static std::string platformRoot();
    // Where the packing mode writes "Bin": the client's packOutputDir, or else the
    // application directory + "/../src/" + the platform root + "Bin/".
    static std::filesystem::path packFolder(ConfigState& config);

private:
    void gameProgress(double ratio);
    void packProgress(double ratio);
    void finish();

    rt::Injector& injector_;
    GameAssetManager& assets_;
    ConfigState& config_;
    std::function<void(double)> progress_;
};

}  // namespace game
