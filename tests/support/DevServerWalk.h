/*
 * Runs a client and a development server on one loop in one thread, so nothing moves between them
 * unless a helper here turns that loop. The constructor starts the server and points the client's
 * config store at it. Each step then waits with pumpUntil for a condition, clicks or types through
 * xdotool, and waits for the screen that follows. Check that the window is ready before walking,
 * because without it no server is made.
 */
#pragma once
// A window test's walk as a person takes it after `make run`: the client in a real window
// against an in-process development server that makes new players, driven by xdotool
// clicks and typing, its shots kept where the given environment variable says.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "game/manager/UIManager.h"
#include "game/shell/Config.h"
#include "game/shell/Game.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"

namespace testsupport {

using game::UIManager;

// The destructor sets true rather than the value it found, so these objects must not be nested:
// the inner one would switch the guide back on early.
struct GuideOff {
    GuideOff() { game::Config::useGuide = false; }
    ~GuideOff() { game::Config::useGuide = true; }
};



class DevServerWalk {
public:
    explicit DevServerWalk(const char* shotsVariable) : shots_(shotsVariable) {
        if (!w.ready()) return;
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = (w.client.storage.path() / "devserver").string();
        std::filesystem::create_directories(o.dataFolder);
        dev = std::make_unique<devserver::DevServer>(net, o);
        // The port is read back from the running server, so this has to come after its
        // construction.
        w.client.config.set("ip", std::string("127.0.0.1"));
        w.client.config.set("port", std::int64_t(dev->accountPort()));
        if (const char* d = std::getenv(shots_)) std::filesystem::create_directories(d);
    }
    UIManager& ui() const { return *UIManager::Instance(); }
    template <class T>
    T* active() const {
        // Null until the screen is both of this class and built, which lets callers poll it as a
        // wait condition.
        auto* s = dynamic_cast<T*>(ui().getNavigatorActive());
        return s && s->isInitialized() ? s : nullptr;
    }
    // Each turn moves the loop's clock 50 ms, so the default 300 turns cover 15 seconds of loop
    // time. The condition is tested before and after the advance, so the clock stops as soon as it
    // holds.
    bool pumpUntil(const std::function<bool()>& done, int turns = 300) {
        auto& c = w.client;
        for (int i = 0; i < turns; ++i) {
            c.platform->poll();
            if (done()) return true;
            c.loop.advance(50);
            if (done()) return true;
            // With a null event SDL only waits and leaves the event queued; the next poll picks it
            // up.
            SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        w.click(b.x + b.width / 2, b.y + b.height / 2);
        // xdotool's input comes from another process, so it gets a few short waits to arrive. The
        // loop's clock stays still meanwhile.
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    bool still() const {
        for (const auto& r : ui().catalogue().rows)
            if (r.navigator && r.navigator->isTransitioning()) return false;
        return true;
    }
    // Clicks the shown object of that name below `root` once it is there and nothing moves.
    bool clickOn(const std::function<rt::DisplayObject*()>& root, const char* name) {
        // The root is asked for again on every try, as the screen may change during the wait. The
        // pointer is clicked before the loop advances again.
        rt::DisplayObject* o = nullptr;
        if (!pumpUntil([&] { return still() && (o = findShown(root(), name)) != nullptr; })) return false;
        click(*o);
        return true;
    }
    bool homeReady() const {
        auto* menu = dynamic_cast<game::MenuScreen*>(ui().getMainActive());
        auto* s = ui().getNavigatorActive();
        return s && s->className == "IndexScreen" && s->isInitialized() && menu && menu->isInitialized() &&
               !menu->headClip()->playing() && ui().popUps().allPop().empty() && still();
    }
    bool goHome() {
        if (!clickOn([&] { return ui().getMainActive(); }, "Btn_Shouye")) return false;
        return pumpUntil([&] { return homeReady(); });
    }
    // Whether the last shot has a pixel near `color` in the stage box of `o`.
    bool ink(const rt::DisplayObject& o, std::uint32_t color, int within = 40) const {
        const auto b = o.getBounds(nullptr);
        // Right and bottom edges are left out: a box at x 10 of width 3 tests 10, 11 and 12.
        for (float y = b.y; y < b.y + b.height; y += 1)
            for (float x = b.x; x < b.x + b.width; x += 1)
                if (channelDiff(w.client.at(x, y), color) < within) return true;
        return false;
    }
    void shoot(const std::string& name) { w.client.shoot(name, shots_); }

    // A new account's way in by typing and clicks: name and password, the server, a
    // character, a first hero, the notice; then home.
    void newAccount(const std::string& name, const std::string& password) {
        using namespace game;
        // The order matters: active() dereferences the manager, so its existence is tested first.
        ASSERT_TRUE(pumpUntil([&] { return Game::runningInjector() && UIManager::Instance() && active<LoginScreen>(); }, 400));
        auto screen = [&] { return static_cast<rt::DisplayObject*>(ui().getNavigatorActive()); };
        auto* login = active<LoginScreen>();
        click(*login->userName);
        ConsoleWindow::xdotool("type --delay 20 " + name);
        click(*login->userPassword);
        ConsoleWindow::xdotool("type --delay 20 " + password);
        // Typed keys arrive over several turns, so the login click waits until the whole password
        // is in the field.
        ASSERT_TRUE(pumpUntil([&] { return login->userPassword->text() == password; }));
        click(*login->okButton);
        ASSERT_TRUE(pumpUntil([&] { return active<SelectServerScreen>() && active<SelectServerScreen>()->chosen(); }));
        ASSERT_TRUE(pumpUntil([&] { return ui().popUps().allPop().empty(); }));
        click(*active<SelectServerScreen>()->okButton);
        ASSERT_TRUE(pumpUntil([&] { return active<CreatPlayerScreen>() != nullptr; }));
        ASSERT_TRUE(clickOn(screen, "Btn_ok"));
        ASSERT_TRUE(clickOn(screen, "Btn_1"));
        ASSERT_TRUE(pumpUntil([&] { return active<GongGaoScreen>() && ui().popUps().allPop().empty(); }));
        click(*active<GongGaoScreen>()->closeButton);
        ASSERT_TRUE(pumpUntil([&] { return homeReady(); }));
    }

    // Declared before the window so the guide is off before the client is built, and restored only
    // after it is gone. The server and its socket context, declared last, go first, while the loop
    // they use still exists.
    GuideOff guideOff;
    ConsoleWindow w;
    rt::NetContext net{w.client.loop};
    std::unique_ptr<devserver::DevServer> dev;

private:
    const char* shots_;
};

}  // namespace testsupport
