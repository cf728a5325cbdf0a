#pragma once
// The login road's tests: the whole client (the shared harness) with a scripted account
// server and gateway on loopback. The screen manager's part is either the real one or a
// recording fake put into the context before the network starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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
#include "peer/ScriptedPeer.h"
#include "support/ClientHarness.h"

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

// The shared client harness with the login road's scripted account server and gateway
// (peers on loopback) and a "config" store pointing at the account server.
class LoginHarness : public ::testing::Test, public testsupport::ClientHarness {
protected:
    explicit LoginHarness(std::filesystem::path appDir = {}) : ClientHarness(std::move(appDir)) {
        config->set("ip", std::string("127.0.0.1"));
        config->set("port", std::int64_t(account.port()));
    }
    // The client goes before the peers and the recording fake it may still call.
    ~LoginHarness() override { stop(); }

    // Starts the client with the recording fake as its request and session UI and runs the
    // first load to its end: the network starts.
    void startClient() {
        start([this](rt::Injector& in) {
            in.mapValue<game::RequestUi>(ui);
            in.mapValue<game::SessionUi>(ui);
        });
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == 1; }));
    }

    game::UserData& userData() { return injector().getInstance<game::UserData>(); }
    game::GNetService& service() { return injector().getInstance<game::GNetService>(); }

    // Socket traffic: turns with the game clock still, up to a real-time deadline.
    bool until(const std::function<bool()>& done) { return untilReal(done); }

    testpeer::ScriptedPeer account{peerNet, "account"};
    testpeer::ScriptedPeer gateway{peerNet, "gateway"};
    FakeUi ui;
};

}  // namespace logintest
