#pragma once
// The whole client started headless on a manual clock, as the desktop program starts it:
// its own application and storage folders (a temporary tree, or a given application
// tree such as the build's development assets), its own "config" store and its own
// start values. The store points at a scripted account server on loopback that answers
// nothing, so the client never leaves the machine unless a test points it elsewhere. Everything the client changes while it runs is state of its context, so
// a test can stop one client and start another in the same process and the second
// starts clean; nothing here resets class-level state.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/manager/UIManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Message/ModalMessage.h"
#include "game/ui/base/BaseScreen.h"
#include "peer/ScriptedPeer.h"
#include "runtime/console/Console.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Touch.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

class ClientHarness {
public:
    // `appDir` empty: an empty application tree of the harness's own.
    explicit ClientHarness(std::filesystem::path appDir = {})
        : app_(appDir.empty() ? dir_.path() / "app" : std::move(appDir)), engine(720, 1280) {
        std::filesystem::create_directories(dir_.path() / "app" / "bin-assets");
        std::filesystem::create_directories(storage());
        config = std::make_unique<rt::KeyValueStore>(storage(), "config");
        config->set("ip", std::string("127.0.0.1"));
        config->set("port", std::int64_t(quietAccount.port()));
        settings.directories = rt::AppDirectories{app_, storage()};
    }
    virtual ~ClientHarness() { stop(); }
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    const std::filesystem::path& appDir() const { return app_; }
    std::filesystem::path storage() const { return dir_.path() / "storage"; }

    // Starts the client and turns the loop once: its context exists then, and `beforeLoad`
    // may map stand-ins into its injector before the first load goes on.
    void start(const std::function<void(rt::Injector&)>& beforeLoad = {}) {
        game::StartupEnvironment env{loop, engine, config.get(), fontProvider, nullptr, {}};
        env.settings = settings;
        main = std::make_shared<game::GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        loop.turn();
        ASSERT_TRUE(running()) << "the client's context did not start";
        if (beforeLoad) beforeLoad(injector());
    }
    // With its own screen manager: the real screens, toasts and dialogs.
    void startReal() { start(); }
    // The frames of the desktop program (controls lay out and lists make rows there).
    void runFrames() {
        if (frames_.size() == 0) frames_ = engine.drive(loop);
    }
    // The client goes, with its context and everything it kept.
    void stop() {
        frames_.clear();
        main.reset();
        engine.nativeStage().removeChildren();
        if (engine.stage()) engine.stage()->removeChildren();
    }
    bool running() const { return main && game::Game::gameContext != nullptr; }

    rt::Injector& injector() { return game::Game::gameContext->CoreInjector(); }
    game::UIManager& uim() { return injector().getInstance<game::UIManager>(); }
    // The screen the content navigator shows, or null.
    game::BaseScreen* activeScreen() { return running() ? uim().getNavigatorActive() : nullptr; }
    template <class T>
    T* active() {
        return dynamic_cast<T*>(activeScreen());
    }

    // Lets game time pass in 10 ms steps, turning the loop between them, until `done`
    // holds or `ms` have passed (screens build 100 ms after they show).
    bool within(std::int64_t ms, const std::function<bool()>& done) {
        for (std::int64_t t = 0; t <= ms; t += 10) {
            if (turnsUntil(done, 20)) return true;
            loop.advance(10);
        }
        return done();
    }
    // Turns the loop with the game clock still (socket traffic needs turns, not time)
    // until `done` holds or the real-time deadline passes.
    bool untilReal(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return done();
            loop.turn();
        }
        return true;
    }
    // The same, bounded by a number of turns instead.
    bool turnsUntil(const std::function<bool()>& done, int maxTurns = 5000) {
        for (int i = 0; i < maxTurns; ++i) {
            if (done()) return true;
            loop.turn();
        }
        return done();
    }
    void settle(int turns = 50) {
        for (int i = 0; i < turns; ++i) loop.turn();
    }

    // The first visible object of that instance name on the stage (pop-ups included), or null.
    rt::DisplayObject* find(const std::string& name) {
        return engine.stage() ? find(*engine.stage(), name) : nullptr;
    }
    // A tap at the centre of the object, in screen pixels, as a player's finger gives it.
    void tap(rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        const float x = b.x + b.width / 2, y = b.y + b.height / 2;
        engine.pointer(1, rt::TouchPhase::Began, x, y, loop.now());
        engine.pointer(1, rt::TouchPhase::Ended, x, y, loop.now() + 50);
        loop.advance(50);
    }
    // Taps the object of that name; false when there is none.
    bool tap(const std::string& name) {
        rt::DisplayObject* o = find(name);
        if (!o) return false;
        tap(*o);
        return true;
    }

    // What the real screen manager shows on its pop-up layer.
    std::vector<std::string> toasts() { return messages(false); }
    std::vector<std::string> modalMessages() { return messages(true); }
    std::vector<game::PromptDialog*> prompts() {
        std::vector<game::PromptDialog*> out;
        for (auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<game::PromptDialog*>(p.get())) out.push_back(d);
        return out;
    }

private:
    static rt::DisplayObject* find(rt::DisplayObjectContainer& in, const std::string& name) {
        for (const auto& child : in.children()) {
            if (!child->visible()) continue;
            if (child->name() == name) return child.get();
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
                if (auto* found = find(*c, name)) return found;
        }
        return nullptr;
    }
    std::vector<std::string> messages(bool modal) {
        std::vector<std::string> out;
        for (auto& p : uim().popUps().allPop())
            if (auto* m = dynamic_cast<game::BaseMessage*>(p.get());
                m && (dynamic_cast<game::ModalMessage*>(m) != nullptr) == modal) {
                std::string t = m->text();
                while (!t.empty() && t.back() == ' ') t.pop_back();  // the manager pads messages
                out.push_back(t);
            }
        return out;
    }

    ScopedTempDir dir_;
    std::filesystem::path app_;
    rt::ConnectionBag frames_;

public:
    rt::ManualClock clock;
    rt::Loop loop{clock};
    // Scripted peers of a test run on a socket context of their own on the client's loop.
    rt::NetContext peerNet{loop};
    testpeer::ScriptedPeer quietAccount{peerNet, "quiet account"};
    rt::Console console{{}};  // not installed: the log goes to the capture
    LogCapture logs;
    rt::DisplayEngine engine;
    std::unique_ptr<rt::KeyValueStore> config;
    // The client's start values; the directories are the harness's.
    game::ConfigState settings;
    // The fonts the client registers and measures with (none: the built-in placeholder).
    rt::TtfFontProvider* fontProvider = nullptr;
    std::shared_ptr<game::GameMain> main;
};

}  // namespace testsupport
