#include "game/shell/DesktopClient.h"

#include "game/shell/Config.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/shell/FileManager.h"
#include "game/shell/GameMain.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/FontProvider.h"
#include "runtime/log/Log.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

DesktopClient::DesktopClient(std::filesystem::path applicationDir) : appDir_(std::move(applicationDir)) {}

DesktopClient::~DesktopClient() {
    frames_.clear();
    keyboard_.reset();
    textHost_.reset();
    main_.reset();
    if (engine_) engine_->nativeStage().removeChildren();
    engine_.reset();  // the game's tree and its context go before the window
    platform_.reset();
    rt::setFontProvider(nullptr);
    fonts_.reset();
    window_.reset();
    if (console_) console_->uninstall();
}

bool DesktopClient::open() {
    auto dirs = rt::AppDirectories::desktop(appDir_);
    console_ = std::make_unique<rt::Console>(dirs.storage);
    config_ = std::make_unique<rt::KeyValueStore>(dirs.storage, "config");
    window_ = rt::SdlWindow::open("Vendaril", Config::stageW, Config::stageH);
    if (!window_) return false;
    fonts_ = std::make_unique<rt::TtfFontProvider>();
    rt::setFontProvider(fonts_.get());
    engine_ = std::make_unique<rt::DisplayEngine>(float(window_->width()), float(window_->height()));
    engine_->setBackend(&window_->backend());
    platform_ = std::make_unique<rt::DesktopPlatform>(loop_, *engine_);
    frames_ = engine_->drive(loop_);

    StartupEnvironment env{loop_, *engine_, nullptr, nullptr, nullptr, {}};
    env.config = config_.get();
    env.fonts = fonts_.get();
    env.console = console_.get();
    env.keepAwake = [] { rt::DesktopPlatform::keepAwake(true); };
    env.settings.directories = dirs;
    main_ = std::make_shared<GameMain>(std::move(env));
    engine_->nativeStage().addChild(main_);
    // The stage exists once GameMain has started the engine: typed text and keys go to the
    // focused text input through the window's text input, and the console key to the console.
    if (engine_->stage()) {
        textHost_ = std::make_unique<rt::SdlTextInputHost>(*engine_);
        keyboard_ = std::make_unique<DesktopKeyboard>(*engine_, textHost_.get(), console_.get());
    }
    return true;
}

int DesktopClient::run() {
    if (!window_ && !open()) return 1;
    loop_.run();
    return 0;
}

}  // namespace game
