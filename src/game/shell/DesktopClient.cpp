#include "game/shell/DesktopClient.h"

#include "game/shell/Config.h"
#include "game/shell/GameSession.h"
#include "runtime/audio/AudioBackend.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/FontProvider.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

DesktopClient::DesktopClient(std::filesystem::path applicationDir) : appDir_(std::move(applicationDir)) {}

DesktopClient::~DesktopClient() {
    frames_.clear();
    session_.reset();
    if (engine_) engine_->nativeStage().removeChildren();
    engine_.reset();  // the game's tree and its context go before the window
    platform_.reset();
    rt::setFontProvider(nullptr);
    fonts_.reset();
    window_.reset();
    if (console_) console_->uninstall();
}

GameMain& DesktopClient::gameMain() { return session_->gameMain(); }

bool DesktopClient::open() {
    auto dirs = rt::AppDirectories::desktop(appDir_);
    console_ = std::make_unique<rt::Console>(dirs.storage);
    config_ = std::make_unique<rt::KeyValueStore>(dirs.storage, "config");
    window_ = rt::SdlWindow::open("Vendaril", Config::stageW, Config::stageH);
    if (!window_) return false;
    // The device probe runs beside the rest of start-up; the sound backend takes its result.
    rt::AudioBackend::openInBackground();
    fonts_ = std::make_unique<rt::TtfFontProvider>();
    rt::setFontProvider(fonts_.get());
    engine_ = std::make_unique<rt::DisplayEngine>(float(window_->width()), float(window_->height()));
    engine_->setBackend(&window_->backend());
    platform_ = std::make_unique<rt::DesktopPlatform>(loop_, *engine_);
    frames_ = engine_->drive(loop_);

    rt::GameModuleHost host;
    host.loop = &loop_;
    host.engine = engine_.get();
    host.parent = &engine_->nativeStage();
    host.config = config_.get();
    host.fonts = fonts_.get();
    host.console = console_.get();
    host.directories = dirs;
    session_ = std::make_unique<GameSession>(host);
    return true;
}

int DesktopClient::run() {
    if (!window_ && !open()) return 1;
    loop_.run();
    return 0;
}

}  // namespace game
