// The home screen in a real window, reached as a person reaches it: the development
// server, then clicks and typing from xdotool on the login and server screens; then a
// bottom button of the menu and the home button back. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/home.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/manager/UIManager.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"

#ifdef DEV_CONSOLE
using testsupport::channelDiff;

namespace {

constexpr std::uint32_t kHeadBar = 0x2c3448, kBottomButton = 0x604830, kHomeBack = 0x1c2a22;

struct Home : testsupport::DevWindow {
    // The recorded player, a returning one: the notice first.
    Home() : DevWindow({.shotDirVariable = "HOME_SHOT_DIR", .recordedPlayer = true}) {}
};

}  // namespace

TEST(HomeWindow, NeedsDisplay_LoginLeadsHomeUnderTheMenuABottomButtonAwayAndHomeBack) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Home t;
    ASSERT_TRUE(t.ready());
    ASSERT_NO_FATAL_FAILURE(t.toHomeAsRecorded("homer", "pw-window-1"));

    // 1. Home under the menu: the head bar with the player's name, the home backdrop, the bottom row.
    t.shootAndCheck("1_home.png", {{"head bar", 700, 66, kHeadBar},
                                   {"home backdrop", 300, 190, kHomeBack},
                                   {"bottom button 商城", 380, 1180, kBottomButton}});
    EXPECT_TRUE(t.ink(150, 16, 260, 42)) << "no player name in the head bar";
    EXPECT_TRUE(t.ink(390, 1205, 450, 1235)) << "no label on the shop button";

    // 2. The shop button: the shop under the head bar, the home backdrop gone.
    t.click(420, 1220);
    ASSERT_TRUE(t.pumpUntil([&] { return t.screenIs("ShopScreen"); }));
    t.shootAndCheck("2_shop.png", {{"head bar", 700, 66, kHeadBar}, {"bottom button 首页", 260, 1180, kBottomButton}});
    EXPECT_GT(channelDiff(t.w.client.at(300, 190), kHomeBack), 12) << "the home screen is still drawn";
    {
        auto* tabs = testsupport::findShown(t.screen(), "tab_shangcheng");
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(t.ink(*tabs, 0xffffff, 60)) << "the shop's tab labels are not drawn";
    }

    // 3. The home button leads back.
    t.click(300, 1220);
    ASSERT_TRUE(t.pumpUntil([&] { return t.screenIs("IndexScreen"); }));
    t.shootAndCheck("3_back_home.png", {{"home backdrop", 300, 190, kHomeBack}, {"head bar", 700, 66, kHeadBar}});
}
#endif  // DEV_CONSOLE
