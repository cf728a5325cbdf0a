#pragma once
// The activity pages and award screens in the real client on the development tree, logged
// in through the in-process development server as the recorded player changed by the
// test, on a server clock the test sets and a device zone fixed at UTC.
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/social/SocialHarness.h"
#include "devserver/LoginSync.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/utils/DeviceZone.h"
#include "game/utils/ServerClock.h"
#include "runtime/display/TextField.h"

namespace awardtest {

// 2026-01-01 00:00 UTC.
inline constexpr std::int64_t kMidnight = 1767225600;
inline constexpr std::int64_t at(int hour, int minute = 0) { return kMidnight + hour * 3600 + minute * 60; }

// A claim button as the player sees it: its label, whether it takes a press, its glow.
struct Claim {
    std::string label;
    bool enabled = false;
    bool glow = false;
    bool operator==(const Claim&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Claim& c) {
    return os << "\"" << c.label << "\"" << (c.enabled ? " enabled" : " disabled") << (c.glow ? " glowing" : "");
}

class AwardHarness : public socialtest::SocialHarness {
protected:
    AwardHarness() { game::DeviceZone::setFixedOffset(0); }
    ~AwardHarness() override { game::DeviceZone::setFixedOffset(std::nullopt); }

    // Logs in as the sample player changed by `edit`, its day's counts already begun, the
    // server on the test's clock.
    void logInAs(const std::function<void(devserver::LoginSync&)>& edit) {
        auto player = devserver::LoginSync::sample(game::Uint64(), "开发者");
        player.offlineDrops.clear();
        player.nowTime = std::int32_t(serverNow);
        player.countsDay = std::int32_t(serverNow / 86400);
        if (edit) edit(player);
        const auto file = dir_.path() / "player.json";
        std::ofstream(file, std::ios::binary) << player.toJson().dump();
        devserver::DevServer::Options o;
        o.playerFile = file.string();
        o.now = [this] { return serverNow; };
        logIn(o);
    }
    const game::CsvManager& tables() { return injector().getInstance<game::GameAssetManager>().csvManager(); }
    // Both clocks at `t` (server seconds).
    void setTime(std::int64_t t) {
        serverNow = t;
        injector().getInstance<game::ServerClock>().setServerTime(std::int32_t(t));
    }

    // Opens screen T by its name, built and shown with no pop-up left.
    template <class T>
    T* show() {
        uim().ChangeUI(std::string(T::NAME));
        EXPECT_TRUE(within(3000, [&] { return active<T>() && active<T>()->isInitialized() && uim().popUps().allPop().empty(); }))
            << T::NAME;
        return active<T>();
    }
    // Home, then T again: a new showing of a kept screen.
    template <class T>
    T* showAgain() {
        uim().ChangeUI(std::string("IndexScreen"));
        within(3000, [&] { return home() && home()->isInitialized(); });
        return show<T>();
    }
    // Taps a button and turns until `done` (the server's answer handled).
    void press(rt::DisplayObject* b, const std::function<bool()>& done) {
        ASSERT_NE(b, nullptr);
        tap(*b);
        ASSERT_TRUE(untilReal(done));
        settle();
    }

    template <class D>
    D* dialog() {
        D* last = nullptr;
        for (auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<D*>(p.get())) last = d;
        return last;
    }
    // The first object of that name below `in`, depth first.
    static rt::DisplayObject* part(rt::DisplayObject* in, const std::string& name) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(in);
        if (!c) return nullptr;
        for (const auto& child : c->children()) {
            if (child->name() == name) return child.get();
            if (auto* f = part(child.get(), name)) return f;
        }
        return nullptr;
    }
    static std::string text(rt::DisplayObject* in, const std::string& name) {
        auto* t = dynamic_cast<rt::TextField*>(part(in, name));
        return t ? t->text() : "<none>";
    }
    static Claim claimOf(rt::DisplayObject* o) {
        auto* b = dynamic_cast<game::FendraButton*>(o);
        if (!b) return {"<none>", false, false};
        return {b->label(), b->isEnabled(), b->glow() && b->glow()->visible()};
    }

    std::int64_t serverNow = at(10);
};

}  // namespace awardtest
