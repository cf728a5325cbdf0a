#include "game/shell/GameSession.h"

#include <time.h>

#include <chrono>
#include <string>

#include "game/shell/DesktopKeyboard.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/platform/ProcessStart.h"
#include "runtime/platform/SdlTextInputHost.h"

namespace game {

namespace {
// Taken while the program's statics are made (the module's when it is loaded): the start
// where the kernel does not give the process's own.
const auto kStaticsMade = std::chrono::steady_clock::now();

bool loginScreenShown(const rt::DisplayObject& o) {
    if (!o.visible()) return false;
    if (auto* s = dynamic_cast<const LoginScreen*>(&o)) return s->numChildren() > 0;
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (loginScreenShown(*c->getChildAt(i))) return true;
    return false;
}
}  // namespace

GameSession::GameSession(const rt::GameModuleHost& host) : host_(host) {
    rt::DisplayEngine& engine = *host_.engine;
    watchStartUp();
    StartupEnvironment env{*host_.loop, engine, host_.config, host_.fonts, host_.console, {}};
    env.keepAwake = [] { rt::DesktopPlatform::keepAwake(true); };
    env.settings.directories = host_.directories;
    main_ = std::make_shared<GameMain>(std::move(env));
    host_.parent->addChild(main_);
    // The stage exists once GameMain has started the engine: typed text and keys go to the
    // focused text input through the window's text input, and the console key to the console.
    if (engine.stage()) {
        textHost_ = std::make_unique<rt::SdlTextInputHost>(engine);
        keyboard_ = std::make_unique<DesktopKeyboard>(engine, textHost_.get(), host_.console);
    }
}

GameSession::~GameSession() {
    startUp_.disconnect();
    keyboard_.reset();
    textHost_.reset();
    if (main_) main_->removeFromParent();
    main_.reset();
}

// The start-up figure: the first picture that shows the login screen with its layout, in
// milliseconds since the process started. Looked for only until it is found.
void GameSession::watchStartUp() {
    rt::DisplayEngine& engine = *host_.engine;
    auto drawn = std::make_shared<int>(engine.picturesDrawn());
    startUp_ = host_.loop->onRender([this, &engine, drawn] {
        const int pictures = engine.picturesDrawn();
        if (pictures == *drawn) return;
        *drawn = pictures;
        if (!engine.stage() || !loginScreenShown(*engine.stage())) return;
        // From the process's start, as the kernel has it: exec and library loading are waited for too.
        const auto ms = rt::msSinceProcessStart().value_or(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStaticsMade).count());
        // CPU time beside it: on a busy machine the wall time mostly measures the neighbours.
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const auto cpuMs = std::int64_t(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000;
        rt::log("start", "login screen drawn " + std::to_string(ms) + " ms after start, " +
                             std::to_string(cpuMs) + " ms of CPU");
        if (host_.reached) host_.reached("login");
        host_.loop->post([this] { startUp_.disconnect(); });
    });
}

}  // namespace game
