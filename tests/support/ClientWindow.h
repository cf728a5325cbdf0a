#pragma once
// The real client in a real window over the development tree in the build's application
// directory, on a manual clock, with a storage directory of its own. For the window
// tests that ctest runs under xvfb-run.
#include <memory>

#include "game/shell/FileManager.h"
#include "game/shell/GameMain.h"
#include "game/shell/StartupEnvironment.h"
#include "game/ui/base/BaseScreen.h"
#include "game/manager/UIManager.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/FontProvider.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

class ClientWindow {
public:
    ClientWindow() {
        game::FileManager::setDirectories(rt::AppDirectories{DEFAULT_APP_DIR, storage.path()});
        config = std::make_unique<rt::KeyValueStore>(storage.path(), "config");
        window = rt::SdlWindow::open("Vendaril", 720, 1280);
        if (!window) return;
        rt::setFontProvider(&fonts);
        engine = std::make_unique<rt::DisplayEngine>(float(window->width()), float(window->height()));
        engine->setBackend(&window->backend());
        platform = std::make_unique<rt::DesktopPlatform>(loop, *engine);
        frame = loop.onEnterFrame([this](std::int64_t ms) { engine->frame(ms); });
    }
    ~ClientWindow() {
        if (engine) engine->nativeStage().removeChildren();
        main.reset();
        frame.disconnect();
        platform.reset();
        engine.reset();
        if (window) rt::setFontProvider(nullptr);
        window.reset();
        game::FileManager::reset();
    }
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    bool opened() const { return window != nullptr; }

    // Starts the client; true once the first load and the network start have shown the
    // login screen.
    bool startToLogin() {
        game::StartupEnvironment env{loop, *engine, config.get(), &fonts, nullptr, {}};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine->nativeStage().addChild(main);
        for (int i = 0; i < 400 && !loginShown(); ++i) {
            platform->poll();
            loop.advance(50);
        }
        return loginShown();
    }
    static bool loginShown() {
        auto* ui = game::UIManager::Instance;
        auto* s = ui ? ui->getNavigatorActive() : nullptr;
        return s && s->className == "LoginScreen" && s->isInitialized();
    }

    ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    std::unique_ptr<rt::KeyValueStore> config;
    std::unique_ptr<rt::SdlWindow> window;
    rt::TtfFontProvider fonts;
    std::unique_ptr<rt::DisplayEngine> engine;
    std::unique_ptr<rt::DesktopPlatform> platform;
    rt::Connection frame;
    std::shared_ptr<game::GameMain> main;
};

}  // namespace testsupport
