#pragma once
// The window tests' real client in a real window on a manual clock (run under xvfb-run,
// see cmake/*.cmake).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/GameMain.h"
#include "game/shell/StartupEnvironment.h"
#include "game/manager/UIManager.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FontProvider.h"
#include "runtime/display/TextureData.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/FindShown.h"
#include "support/Pixels.h"
#include "support/ScopedTempDir.h"
#include "support/WindowShot.h"
#include "BuildPaths.h"

namespace testsupport {

// GameMain on the development tree of the build, in a 720 by 1280 window, with its own
// storage folder; frames run as the loop turns. Null window: no display.
class WindowClient {
public:
    explicit WindowClient(rt::Console* console = nullptr) {
        window = rt::SdlWindow::open("Vendaril", 720, 1280);
        if (!window) return;
        rt::setFontProvider(&fonts);
        engine = std::make_unique<rt::DisplayEngine>(float(window->width()), float(window->height()));
        engine->setBackend(&window->backend());
        platform = std::make_unique<rt::DesktopPlatform>(loop, *engine);
        shot_.attach(*window, *engine, *platform);
        frames = engine->drive(loop);
        game::StartupEnvironment env{loop, *engine, &config, &fonts, console, {}};
        env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine->nativeStage().addChild(main);
    }
    ~WindowClient() {
        frames.clear();
        if (engine) engine->nativeStage().removeChildren();
        main.reset();
        platform.reset();
        engine.reset();
        rt::setFontProvider(nullptr);
    }

    bool opened() const { return window != nullptr; }

    // Turns the loop until the first load and the network start have shown the login
    // screen; false when they never do.
    bool startToLogin() {
        for (int i = 0; i < 400 && !loginShown(); ++i) {
            platform->poll();
            loop.advance(50);
        }
        return loginShown();
    }
    // Turns the loop until `done`, waiting for the X server's next event between turns
    // (xdotool's input comes from another process), at most 50 ms a turn.
    bool pumpUntil(const std::function<bool()>& done, int turns = 200) {
        for (int i = 0; i < turns && !done(); ++i) {
            platform->poll();
            loop.advance(50);
            if (!done()) SDL_WaitEventTimeout(nullptr, 50);
        }
        return done();
    }
    static bool loginShown() {
        auto* ui = game::UIManager::Instance();
        auto* s = ui ? ui->getNavigatorActive() : nullptr;
        return s && s->className == "LoginScreen" && s->isInitialized();
    }

    // Window pixels of a stage point, on the X screen.
    int screenX(float x) const { return shot_.screenX(x); }
    int screenY(float y) const { return shot_.screenY(y); }

    // Draws, takes a screenshot of the X screen into the storage folder (and a copy into
    // the folder the environment variable `keepDirVariable` names) and reads it back.
    void shoot(const std::string& name, const char* keepDirVariable) {
        shot_.shoot(name, keepDirVariable);
        picture = shot_.picture;
    }
    using Probe = WindowShot::Probe;
    // Shoots and checks each probe, within 12 on every channel.
    void shootAndCheck(const std::string& name, const char* keepDirVariable, const std::vector<Probe>& probes) {
        shot_.shootAndCheck(name, keepDirVariable, probes);
        picture = shot_.picture;
    }
    // The last screenshot's colour at a stage point, 0xRRGGBB.
    std::uint32_t at(float x, float y) const { return shot_.at(x, y); }

    ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::KeyValueStore config{storage.path(), "config"};
    std::unique_ptr<rt::SdlWindow> window;
    rt::TtfFontProvider fonts;
    std::unique_ptr<rt::DisplayEngine> engine;
    std::unique_ptr<rt::DesktopPlatform> platform;
    rt::ConnectionBag frames;
    std::shared_ptr<game::GameMain> main;
    std::shared_ptr<rt::TextureData> picture;

private:
    WindowShot shot_{storage.path()};
};

}  // namespace testsupport
