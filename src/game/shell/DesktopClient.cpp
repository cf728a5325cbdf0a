#include "game/shell/DesktopClient.h"

#include <time.h>

#include <chrono>
#include <string>

#include "game/shell/Config.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/shell/FileManager.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/audio/AudioBackend.h"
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

namespace {
// Taken while the program's statics are made, so the start-up figure counts loading too.
const auto kProcessStart = std::chrono::steady_clock::now();

bool loginScreenShown(const rt::DisplayObject& o) {
    if (!o.visible()) return false;
    if (auto* s = dynamic_cast<const LoginScreen*>(&o)) return s->numChildren() > 0;
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (loginScreenShown(*c->getChildAt(i))) return true;
    return false;
}
}  // namespace

DesktopClient::DesktopClient(std::filesystem::path applicationDir) : appDir_(std::move(applicationDir)) {}

DesktopClient::~DesktopClient() {
    startUp_.disconnect();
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
    // The device probe runs beside the rest of start-up; the sound backend takes its result.
    rt::AudioBackend::openInBackground();
    fonts_ = std::make_unique<rt::TtfFontProvider>();
    rt::setFontProvider(fonts_.get());
    engine_ = std::make_unique<rt::DisplayEngine>(float(window_->width()), float(window_->height()));
    engine_->setBackend(&window_->backend());
    platform_ = std::make_unique<rt::DesktopPlatform>(loop_, *engine_);
    frames_ = engine_->drive(loop_);
    watchStartUp();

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

// The start-up figure: the first picture that shows the login screen with its layout, in
// milliseconds since the process started. Looked for only until it is found.
void DesktopClient::watchStartUp() {
    auto drawn = std::make_shared<int>(engine_->picturesDrawn());
    startUp_ = loop_.onRender([this, drawn] {
        const int pictures = engine_->picturesDrawn();
        if (pictures == *drawn) return;
        *drawn = pictures;
        if (!engine_->stage() || !loginScreenShown(*engine_->stage())) return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart);
        // CPU time beside it: on a busy machine the wall time mostly measures the neighbours.
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const auto cpuMs = std::int64_t(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000;
        rt::log("start", "login screen drawn " + std::to_string(ms.count()) + " ms after start, " +
                             std::to_string(cpuMs) + " ms of CPU");
        loop_.post([this] { startUp_.disconnect(); });
    });
}

int DesktopClient::run() {
    if (!window_ && !open()) return 1;
    loop_.run();
    return 0;
}

}  // namespace game
