#include "game/command/system/StartLoadCommand.h"

#include "game/board/ModelData.h"

#include <cmath>

#include "game/command/network/SessionUi.h"
#include "game/command/network/StartConnectNetServiceSignal.h"
#include "game/components/ComponentConfig.h"
#include "game/components/KiroLibrary.h"
#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/FileManager.h"
#include "game/ground/KelMainClass.h"
#include "game/ground/Mobile.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/LocalAssetManager.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/TextureWriter.h"
#include "game/model/csvData/Sensitive.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/console/Console.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {
GameAssetManager& mainAssets(rt::Injector& in) {
    if (!in.hasMapping<GameAssetManager>())
        in.mapSingleton<GameAssetManager>(
            [](rt::Injector& i) { return std::make_unique<GameAssetManager>(i.getInstance<rt::Loop>()); });
    return in.getInstance<GameAssetManager>();
}
// The client's Config values. This runs while the context is being built, before
// Config's class-level wrappers reach it, so it takes them from the injector.
ConfigState& configOf(rt::Injector& in) {
    if (!in.hasMapping<ConfigState>()) in.mapSingleton<ConfigState>();
    return in.getInstance<ConfigState>();
}
}  // namespace

StartLoadCommand::StartLoadCommand(rt::Injector& injector)
    : injector_(injector), assets_(mainAssets(injector)), config_(configOf(injector)) {}

std::string StartLoadCommand::platformRoot() {
    if (Mobile::isSimulated()) return "bin-assets/pc/";
    if (Mobile::isAndroid()) return "bin-assets/android/";
    if (Mobile::isIOS()) return "bin-assets/ios/";
    return "bin-assets/pc/";
}

std::filesystem::path StartLoadCommand::packFolder(ConfigState& config) {
    if (config.packOutputDir) return *config.packOutputDir;
    return FileManager::directories(config).application / ".." / "src" / (config.AssetsRootPath + "Bin");
}

bool StartLoadCommand::reportDamaged(rt::Injector& injector, const rt::AssetManager& assets, const std::string& what) {
    const auto& damaged = assets.damagedFiles();
    if (damaged.empty()) return false;
    std::string files;
    for (const auto& f : damaged) files += (files.empty() ? "" : ", ") + f;
    rt::log("Wrong", "game data damaged, " + what + ": " + files, rt::kWrongPriority);
    if (auto* ui = injector.tryGetInstance<SessionUi>()) ui->showPrompt(kDamagedHead, kDamagedText, nullptr);
    return true;
}

void StartLoadCommand::execute(const std::function<void(double)>& progress) {
    rt::log("start", "first load starts");
    progress_ = progress;
    config_.AssetsRootPath = platformRoot();
    config_.UiPath = config_.AssetsRootPath + "Ui/";
    // The layout libraries of this load and of every screen group build their components
    // with the context's registry (whose root drives their clips).
    assets_.setComponents(injector_.tryGetInstance<ComponentConfig>());
    keepAlive();
    const std::string& root = config_.AssetsRootPath;
    if (config_.needDaBao) {
        rt::log("start", "--------打包开始--------");
        assets_.setMode(rt::AssetManager::kPackingMode);
        // The sources always come from the application directory, wherever assets resolve.
        const auto app = FileManager::directories(config_).application;
        assets_.enqueue({app / (root + "Asset"), app / (root + "Csv"), app / (root + "Sound")});
        assets_.loadQueue([this](double r) { packProgress(r); });
    } else if (config_.useDaBaoAsset) {
        assets_.enqueue({FileManager::getFile(config_, root + "Bin"), FileManager::getFile(config_, root + "FirstLoad")});
        assets_.loadQueue([this](double r) { gameProgress(r); });
    } else {
        assets_.enqueue({FileManager::getFile(config_, root + "FirstLoad"), FileManager::getFile(config_, root + "Csv"),
                         FileManager::getFile(config_, root + "Sound")});
        assets_.loadQueue([this](double r) { gameProgress(r); });
    }
}

void StartLoadCommand::packProgress(double ratio) {
    rt::log("start", "--------打包" + std::to_string(int(std::floor(ratio * 100))) + "%--------");
    if (ratio < 1) return;
    assets_.writeByteArray(packFolder(config_));
    rt::log("start", "--------打包结束--------");
    release();
}

void StartLoadCommand::gameProgress(double ratio) {
    if (progress_) progress_(ratio);
    if (ratio >= 1) finish();
}

void StartLoadCommand::finish() {
    // 1. The screen manager joins Game (the context's main object). Its module maps its view
    // as the display object named kScreenManager; building it builds the navigators and
    // registers the screens.
    auto* game = injector_.tryGetInstance<KelMainClass>();
    if (auto* ui = injector_.tryGetInstance<rt::DisplayObjectPtr>(kScreenManager); ui && *ui && game)
        game->addChild(*ui);
    // The board exists from here for the whole run (its console command with it).
    if (injector_.hasMapping<ModelData>()) injector_.getInstance<ModelData>();
    // The dialog that tells of damage is made of the first-load library: a damaged copy
    // gives way to the built-in one.
    if (!assets_.damagedFiles().empty() && !assets_.getLayout(FirstLoadLayout::kLibrary))
        assets_.addLayout(FirstLoadLayout::kLibrary, firstLoadLayoutBuiltIn(), "FirstLoad.layout.json", "built in");
    if (reportDamaged(injector_, assets_, "the login does not start")) {
        release();
        return;
    }
    // 2. The network starts (and with it the login) before the dispatch returns.
    if (!injector_.hasMapping<StartConnectNetServiceSignal>()) injector_.mapSingleton<StartConnectNetServiceSignal>();
    injector_.getInstance<StartConnectNetServiceSignal>().dispatch();
    // 3. The sensitive words, in table order; none when the table is absent.
    std::vector<std::string> words;
    if (const auto* rows = assets_.csvManager().getTargetArr<Sensitive>())
        for (const auto& row : *rows) words.emplace_back(row.Test());
    SensitiveWordFilter::regSensitiveWords(words);
    // 4. The developer console's texture writer.
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance()) {
        GameAssetManager* assets = &assets_;
        ConfigState* config = &config_;
        console->addCommand("writeTexture", [assets, config](const rt::ConsoleCall& call) {
            TextureWriter::write(*assets, call.args.empty() ? std::string() : call.args[0], TextureWriter::folder(*config));
        });
    }
#endif
    rt::log("start", "first load complete; the tables took " +
                         std::to_string(assets_.tableHeapBytes() / 1024) + " KB of heap");
    release();
}

}  // namespace game
