#pragma once
// The whole client started headless on a manual clock, with its own application and
// storage folders and a "config" store pointing at a scripted account server on loopback.
// The screen manager's part is a recording fake put into the context before the network
// starts; the scripted peers run on a socket context of their own on the client's loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/command/network/SessionUi.h"
#include "game/manager/UIManager.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Message/ModalMessage.h"
#include "runtime/controls/PopUpManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/GNetService.h"
#include "game/network/impl/RequestUi.h"
#include "game/shell/Config.h"
#include "game/shell/FileManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/shell/KelConstant.h"
#include "peer/Pump.h"
#include "peer/ScriptedPeer.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/LogCapture.h"

namespace logintest {

// Records what the client asks of the screen manager.
class FakeUi : public game::RequestUi, public game::SessionUi {
public:
    struct Prompt {
        std::string head, text;
        std::function<void()> onYes;
    };

    Handle showBlocker() override {
        blockers.push_back(++next);
        return next;
    }
    void removeBlocker(Handle h) override { std::erase(blockers, h); }
    Handle showModalMessage(const std::string& text) override {
        modal.emplace_back(++next, text);
        return next;
    }
    void moveOutModalMessage(Handle h) override {
        if (std::erase_if(modal, [&](const auto& m) { return m.first == h; })) ++modalsMovedOut;
    }
    void showMessage(const std::string& text, const std::string& kind) override { toasts.push_back(kind + ":" + text); }
    void changeUI(const std::string& id) override {
        screens.push_back(id);
        if (onChange) onChange(id);
    }
    void showPrompt(const std::string& head, const std::string& text, std::function<void()> onYes) override {
        prompts.push_back({head, text, std::move(onYes)});
    }
    void reset() override { ++resets; }

    // Presses the one button of the newest prompt, which closes it.
    void pressPrompt() {
        ASSERT_FALSE(prompts.empty());
        auto p = std::move(prompts.back());
        prompts.pop_back();
        if (p.onYes) p.onYes();
    }
    bool hasModal(const std::string& text) const {
        for (auto& m : modal)
            if (m.second == text) return true;
        return false;
    }

    int next = 0;
    std::vector<Handle> blockers;
    std::vector<std::pair<Handle, std::string>> modal;
    std::vector<std::string> toasts;
    std::vector<std::string> screens;
    std::vector<Prompt> prompts;
    int resets = 0;
    int modalsMovedOut = 0;
    std::function<void(const std::string&)> onChange;
};

class LoginHarness : public ::testing::Test {
protected:
    LoginHarness() : engine(720, 1280) {
        static int n = 0;
        root = std::filesystem::temp_directory_path() / ("login_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(root / "app" / "bin-assets");
        std::filesystem::create_directories(root / "storage");
        game::FileManager::reset();
        game::FileManager::setDirectories(rt::AppDirectories{root / "app", root / "storage"});
        config = std::make_unique<rt::KeyValueStore>(root / "storage", "config");
        config->set("ip", std::string("127.0.0.1"));
        config->set("port", std::int64_t(account.port()));
    }
    ~LoginHarness() override {
        main.reset();
        engine.nativeStage().removeChildren();
        if (engine.stage()) engine.stage()->removeChildren();
        game::Config::setStore(nullptr);
        game::Config::_IP = game::Config::defaultServerHost();
        game::Config::_port = 29000;
        game::Config::serverID = 0;
        game::KelConstant::nativeStage = nullptr;
        game::KelConstant::currnetAppRoot = nullptr;
        game::FileManager::reset();
        std::filesystem::remove_all(root);
    }

    // Starts the client and runs the first load to its end: the network starts.
    void startClient() {
        game::StartupEnvironment env{loop, engine, config.get(), nullptr, nullptr, {}};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        loop.turn();  // the context exists now
        ASSERT_NE(game::Game::gameContext, nullptr);
        auto& in = injector();
        in.mapValue<game::RequestUi>(ui);
        in.mapValue<game::SessionUi>(ui);
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    }

    // Starts the client with its own screen manager (no recording fake): the real screens,
    // toasts and dialogs.
    void startReal() {
        game::StartupEnvironment env{loop, engine, config.get(), nullptr, nullptr, {}};
        main = std::make_shared<game::GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        loop.turn();
        ASSERT_NE(game::Game::gameContext, nullptr);
    }
    game::UIManager& uim() { return injector().getInstance<game::UIManager>(); }
    // Turns the loop and lets time pass in small steps (screens build 100 ms after they show).
    bool within(std::int64_t ms, const std::function<bool()>& done) {
        for (std::int64_t t = 0; t <= ms; t += 10) {
            if (testpeer::turnUntil(loop, done, 20)) return true;
            loop.advance(10);
        }
        return done();
    }

    // What the real screen manager shows on its pop-up layer.
    std::vector<std::string> toasts() { return messages(false); }
    std::vector<std::string> modalMessages() { return messages(true); }
    std::vector<std::string> messages(bool modal) {
        std::vector<std::string> out;
        for (auto& p : uim().popUps().allPop())
            if (auto* m = dynamic_cast<game::BaseMessage*>(p.get()); m && (dynamic_cast<game::ModalMessage*>(m) != nullptr) == modal) {
                std::string t = m->text();
                while (!t.empty() && t.back() == ' ') t.pop_back();  // the manager pads messages
                out.push_back(t);
            }
        return out;
    }
    std::vector<game::PromptDialog*> prompts() {
        std::vector<game::PromptDialog*> out;
        for (auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<game::PromptDialog*>(p.get())) out.push_back(d);
        return out;
    }

    rt::Injector& injector() { return game::Game::gameContext->CoreInjector(); }
    game::UserData& userData() { return injector().getInstance<game::UserData>(); }
    game::GNetService& service() { return injector().getInstance<game::GNetService>(); }

    bool until(const std::function<bool()>& done) { return testpeer::turnUntil(loop, done); }
    void settle() { testpeer::settle(loop); }

    // The gateway connects (as the server choice does) and logs in; the peer answers 11_4.
    void connectGateway(int needCreate = 0);

    std::filesystem::path root;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext peerNet{loop};
    testpeer::ScriptedPeer account{peerNet, "account"};
    testpeer::ScriptedPeer gateway{peerNet, "gateway"};
    rt::Console console{{}};  // not installed: the log goes to the capture
    testsupport::LogCapture logs;
    rt::DisplayEngine engine;
    std::unique_ptr<rt::KeyValueStore> config;
    FakeUi ui;
    std::shared_ptr<game::GameMain> main;
};

}  // namespace logintest
