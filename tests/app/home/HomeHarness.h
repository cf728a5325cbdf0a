#pragma once
// The real client on the built development tree, logged in through the development server
// by its login and server screens: after the data sync it shows the home screen under
// the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildPaths.h"
#include "app/login/LoginHarness.h"
#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace hometest {

class HomeHarness : public logintest::LoginHarness {
protected:
    // The recorded player's guide id is the guide's first step: the guide is off here so
    // the home screen is met as it is (its own tests turn it on).
    HomeHarness() : LoginHarness(DEFAULT_APP_DIR) {
        game::Config::useGuide = false;
        runFrames();
    }
    ~HomeHarness() override { game::Config::useGuide = true; }

    // Against an in-process development server (its default options unless given).
    void logIn(devserver::DevServer::Options o = {}) {
        o.heartbeatMs = 0;
        dev = std::make_unique<devserver::DevServer>(peerNet, o);
        config->set("port", std::int64_t(dev->accountPort()));
        startReal();
        toHome();
    }
    // From the login screen through the server choice and the notice to home.
    void toHome() {
        auto login = [&] { return active<game::LoginScreen>(); };
        ASSERT_TRUE(within(5000, [&] { return login() && login()->isInitialized(); }));
        login()->userName->setText("homer");
        login()->userPassword->setText("pw-home-1");
        tap(*login()->okButton);
        auto select = [&] { return active<game::SelectServerScreen>(); };
        ASSERT_TRUE(within(5000, [&] { return select() && select()->chosen().has_value(); }));
        within(2000, [&] { return uim().popUps().allPop().empty(); });
        tap(*select()->okButton);
        // A returning player meets the notice first; its close button leads home.
        auto notice = [&] { return active<game::GongGaoScreen>(); };
        ASSERT_TRUE(within(10000, [&] {
            return notice() && notice()->isInitialized() && notice()->closeButton && uim().popUps().allPop().empty();
        }));
        tap(*notice()->closeButton);
        auto ready = [&] { return home() && home()->isInitialized() && menu() && menu()->isInitialized(); };
        // Back after time away, the player meets the report of the offline fights; its button closes it.
        auto report = [&]() -> game::BaseDialog* {
            for (const auto& p : uim().popUps().allPop())
                if (auto* d = dynamic_cast<game::FastFightDialog*>(p.get()); d && d->yesBtn()) return d;
            return nullptr;
        };
        ASSERT_TRUE(within(10000, [&] { return ready() && (uim().popUps().allPop().empty() || report()); }));
        if (report()) tap(*report()->yesBtn());
        ASSERT_TRUE(within(10000, [&] { return ready() && uim().popUps().allPop().empty(); }));
        // The head bar has slid in (its buttons are those of the clip's last frame).
        ASSERT_TRUE(within(1000, [&] { return !menu()->headClip()->playing(); }));
    }

    game::MenuScreen* menu() { return dynamic_cast<game::MenuScreen*>(uim().getMainActive()); }
    game::IndexScreen* home() { return active<game::IndexScreen>(); }
    // Game time passes in 100 ms steps.
    void pass(int ms) {
        for (int t = 0; t < ms; t += 100) loop.advance(100);
    }

    std::unique_ptr<devserver::DevServer> dev;
};

}  // namespace hometest
