#pragma once
// The social screens in the real client on the development tree, logged in through the
// in-process development server as the recorded player (or one written for the test):
// home's buttons open them, and the server's pushes reach them over loopback.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/home/HomeHarness.h"
#include "devserver/LoginSync.h"
#include "game/components/FendraList.h"
#include "game/model/networkData/UserData.h"
#include "support/ScopedTempDir.h"

namespace socialtest {

// The process's time zone for one test, and back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

class SocialHarness : public hometest::HomeHarness {
protected:
    // Logs in as the sample player changed by `edit`.
    void logInAs(const std::function<void(devserver::LoginSync&)>& edit) {
        auto player = devserver::LoginSync::sample(game::Uint64(), "开发者");
        player.offlineDrops.clear();
        if (edit) edit(player);
        const auto file = dir_.path() / "player.json";
        std::ofstream(file, std::ios::binary) << player.toJson().dump();
        devserver::DevServer::Options o;
        o.playerFile = file.string();
        logIn(o);
    }
    game::UserData& user() { return injector().getInstance<game::UserData>(); }

    // Home's button of that name opens screen T, built and shown.
    template <class T>
    T* openFromHome(const char* button) {
        backHome();
        auto* b = home() ? home()->button(button) : nullptr;
        EXPECT_NE(b, nullptr) << button;
        if (!b) return nullptr;
        tap(*b);
        EXPECT_TRUE(within(3000, [&] { return active<T>() && active<T>()->isInitialized() && uim().popUps().allPop().empty(); }))
            << button;
        return active<T>();
    }
    void backHome() {
        if (home() && home()->isInitialized()) return;
        uim().ChangeUI(std::string("IndexScreen"));
        within(3000, [&] { return home() && home()->isInitialized(); });
    }
    // A push from the server to the player, then turns until `done`.
    bool push(const game::GNetPacket& msg, const std::function<bool()>& done) {
        dev->broadcast(msg);
        return untilReal(done);
    }

    // The drawn rows of a list, in list order (rows are made when it lays itself out).
    std::vector<rt::DisplayObject*> drawnRows(game::FendraList* list) {
        std::vector<rt::DisplayObject*> out;
        loop.advance(50);
        for (int i = 0; list && i < 3; ++i) {
            list->invalidate();
            list->validate();
        }
        for (int i = 0; list && i < list->testDataLength(); ++i)
            if (auto* r = list->rendererForIndex(i)) {
                r->validate();
                out.push_back(r);
            }
        return out;
    }
    // The first object of that name below `in`.
    static rt::DisplayObject* part(rt::DisplayObject* in, const char* name) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(in);
        if (!c) return nullptr;
        for (const auto& child : c->children()) {
            if (child->name() == name) return child.get();
            if (auto* f = part(child.get(), name)) return f;
        }
        return nullptr;
    }

    // Every shown object of that name below `root`, depth first.
    static void collect(rt::DisplayObject* root, const std::string& name, std::vector<rt::DisplayObject*>& out) {
        if (!root || !root->visible()) return;
        if (root->name() == name) out.push_back(root);
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
            for (int i = 0; i < c->numChildren(); ++i) collect(c->getChildAt(i), name, out);
    }

    testsupport::ScopedTempDir dir_;
};

}  // namespace socialtest
