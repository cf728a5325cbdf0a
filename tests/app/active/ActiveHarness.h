#pragma once
// The activity hub in the real client on the development tree, logged in through the
// in-process development server as a player written for the test, on a server clock and a
// device zone the test fixes.
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>

#include "app/home/HomeHarness.h"
#include "devserver/LoginSync.h"
#include "game/components/FendraList.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/utils/DeviceZone.h"
#include "runtime/controls/ListCollection.h"
#include "support/FindShown.h"
#include "support/ScopedTempDir.h"

namespace activetest {

class ActiveHarness : public hometest::HomeHarness {
protected:
    ActiveHarness() { game::DeviceZone::setFixedOffset(0); }
    ~ActiveHarness() override { game::DeviceZone::setFixedOffset(std::nullopt); }

    // Logs in as the sample player changed by `edit`, the server clock at `now` (UTC seconds).
    void logInAs(const std::function<void(devserver::LoginSync&)>& edit, std::int64_t now = 1767268800) {
        auto player = devserver::LoginSync::sample(game::Uint64(), "开发者");
        player.offlineDrops.clear();
        player.nowTime = std::int32_t(now);  // a recorded player brings its own clock
        player.countsDay = std::int32_t(now / 86400);  // today's counts as given, not a new day's
        if (edit) edit(player);
        const auto file = dir_.path() / "player.json";
        std::ofstream(file, std::ios::binary) << player.toJson().dump();
        devserver::DevServer::Options o;
        o.playerFile = file.string();
        o.now = [now] { return now; };
        logIn(o);
    }
    game::UserData& user() { return injector().getInstance<game::UserData>(); }

    // The hub from the menu's button, built, with its pages set.
    game::ActiveScreen* openHub() {
        auto* b = menu() ? testsupport::findShown(menu(), "Btn_Huodong") : nullptr;
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        tap(*b);
        EXPECT_TRUE(untilReal([&] {
            loop.advance(10);
            auto* hub = active<game::ActiveScreen>();
            return hub && hub->isInitialized() && !hub->pages().empty() && uim().popUps().allPop().empty();
        }));
        return active<game::ActiveScreen>();
    }
    // Lays the list out so its rows in view are drawn, as a frame's render does.
    void layOut(game::FendraList* list) {
        loop.advance(20);
        for (int i = 0; list && i < 3; ++i) {
            list->invalidate();
            list->validate();
        }
        for (int i = 0; list && list->dataProvider() && i < list->dataProvider()->length(); ++i)
            if (auto* r = list->rendererForIndex(i)) r->validate();
    }
    // The first shown object of that name below `in`.
    static rt::DisplayObject* part(rt::DisplayObject* in, const std::string& name) { return testsupport::findShown(in, name); }

    testsupport::ScopedTempDir dir_;
};

}  // namespace activetest
