// The home screen in a real window, reached as a person reaches it: the development
// server, then clicks and typing from xdotool on the login and server screens; then a
// bottom button of the menu and the home button back. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/home.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/Config.h"
#include "devserver/DevServer.h"
#include "game/manager/UIManager.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/components/FendraButton.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "support/FindShown.h"
#include "support/WindowClient.h"

using namespace game;
using testsupport::channelDiff;

namespace {

bool screenIs(const std::string& id) {
    auto* ui = UIManager::Instance();
    auto* s = ui ? ui->getNavigatorActive() : nullptr;
    return s && s->className == id && s->isInitialized();
}

struct Probe {
    const char* what;
    float x, y;  // stage points
    std::uint32_t color;
};

constexpr std::uint32_t kHeadBar = 0x2c3448, kBottomButton = 0x604830, kHomeBack = 0x1c2a22;

}  // namespace

TEST(HomeWindow, DISABLED_LoginLeadsHomeUnderTheMenuABottomButtonAwayAndHomeBack) {
    // The recorded player's guide id is the guide's first step: off here, so home is met as it is.
    Config::useGuide = false;
    struct GuideBackOn {
        ~GuideBackOn() { Config::useGuide = true; }
    } guideBackOn;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    // The desktop program's keyboard: typed text reaches the focused input.
    rt::SdlTextInputHost host(*client.engine);
    DesktopKeyboard keyboard(*client.engine, &host, nullptr);
    rt::NetContext net(client.loop);
    devserver::DevServer::Options o;
    o.heartbeatMs = 0;
    devserver::DevServer dev(net, o);
    client.config.set("ip", std::string("127.0.0.1"));
    client.config.set("port", std::int64_t(dev.accountPort()));

    // Turns the loop until `done`, waiting between turns for the X server's next event
    // (xdotool's input comes from another process) or for socket traffic.
    auto pumpUntil = [&](const std::function<bool()>& done, int turns = 300) {
        for (int i = 0; i < turns && !done(); ++i) {
            client.platform->poll();
            client.loop.advance(50);
            if (!done()) SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    };
    auto xdotool = [&](const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; };
    auto click = [&](float x, float y) {
        xdotool("mousemove " + std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y)) + " click 1");
        pumpUntil([] { return false; }, 4);
    };
    auto shoot = [&](const std::string& name, const std::vector<Probe>& probes) {
        ASSERT_NO_FATAL_FAILURE(client.shoot(name, "HOME_SHOT_DIR"));
        for (const auto& p : probes)
            EXPECT_LE(channelDiff(client.at(p.x, p.y), p.color), 12)
                << name << ": " << p.what << " at " << p.x << "," << p.y << ": " << std::hex << client.at(p.x, p.y);
    };
    // Whether white text is drawn somewhere in the box.
    auto ink = [&](float x0, float y0, float x1, float y1) {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (channelDiff(client.at(x, y), 0xffffff) < 60) return true;
        return false;
    };

    ASSERT_TRUE(pumpUntil([] { return screenIs("LoginScreen"); }, 400));
    click(360, 727);
    xdotool("type --delay 20 homer");
    click(360, 807);
    xdotool("type --delay 20 pw-window-1");
    click(360, 919);
    ASSERT_TRUE(pumpUntil([] { return screenIs("SelectServerScreen"); }));
    pumpUntil([] { return UIManager::Instance()->popUps().allPop().empty(); });
    click(360, 900);
    // A returning player meets the notice first; its close button leads home.
    auto notice = [] {
        auto* gg = dynamic_cast<GongGaoScreen*>(UIManager::Instance()->getNavigatorActive());
        return gg && gg->isInitialized() && gg->closeButton && UIManager::Instance()->popUps().allPop().empty() ? gg
                                                                                                                : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    {
        const auto b = notice()->closeButton->getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }
    auto homeReady = [] {
        auto* menu = dynamic_cast<MenuScreen*>(UIManager::Instance()->getMainActive());
        return screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing() &&
               UIManager::Instance()->popUps().allPop().empty();
    };
    ASSERT_TRUE(pumpUntil(homeReady));

    // 1. Home under the menu: the head bar with the player's name, the home backdrop, the bottom row.
    shoot("1_home.png", {{"head bar", 700, 66, kHeadBar},
                         {"home backdrop", 300, 190, kHomeBack},
                         {"bottom button 商城", 380, 1180, kBottomButton}});
    EXPECT_TRUE(ink(150, 16, 260, 42)) << "no player name in the head bar";
    EXPECT_TRUE(ink(390, 1205, 450, 1235)) << "no label on the shop button";

    // 2. The shop button: the shop under the head bar, the home backdrop gone.
    click(420, 1220);
    ASSERT_TRUE(pumpUntil([] { return screenIs("ShopScreen"); }));
    shoot("2_shop.png", {{"head bar", 700, 66, kHeadBar}, {"bottom button 首页", 260, 1180, kBottomButton}});
    EXPECT_GT(channelDiff(client.at(300, 190), kHomeBack), 12) << "the home screen is still drawn";
    {
        auto* tabs = testsupport::findShown(UIManager::Instance()->getNavigatorActive(), "tab_shangcheng");
        ASSERT_NE(tabs, nullptr);
        const auto b = tabs->getBounds(nullptr);
        EXPECT_TRUE(ink(b.x, b.y, b.x + b.width, b.y + b.height)) << "the shop's tab labels are not drawn";
    }

    // 3. The home button leads back.
    click(300, 1220);
    ASSERT_TRUE(pumpUntil([] { return screenIs("IndexScreen"); }));
    shoot("3_back_home.png", {{"home backdrop", 300, 190, kHomeBack}, {"head bar", 700, 66, kHeadBar}});
}
