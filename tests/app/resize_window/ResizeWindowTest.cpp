// The real client in a real window that a person resizes: the window is made smaller and
// wider by xdotool, the login screen is drawn again fitted (letterboxed) in it, and a click
// on its login button still presses that button. Needs an X display and xdotool: ctest runs
// it under xvfb-run (cmake/resize.cmake); only there (NeedsDisplay_). RESIZE_SHOT_DIR keeps
// the screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/manager/UIManager.h"
#include "game/ui/Message/BaseMessage.h"
#include "runtime/controls/PopUpManager.h"
#include "support/WindowClient.h"

using testsupport::channelDiff;

namespace {

bool toastShown() {
    auto* ui = game::UIManager::Instance();
    if (!ui) return false;
    for (auto& p : ui->popUps().allPop())
        if (dynamic_cast<game::BaseMessage*>(p.get())) return true;
    return false;
}

}  // namespace

TEST(ResizeWindow, NeedsDisplay_TheLoginScreenIsFittedAgainAndItsButtonStillTakesTheClick) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    ASSERT_TRUE(client.startToLogin());
    auto* screenBefore = game::UIManager::Instance()->getNavigatorActive();
    auto pumpUntil = [&](const std::function<bool()>& done) { return client.pumpUntil(done); };
    auto xdotool = [&](const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; };
    constexpr std::uint32_t kLoginButton = 0x3080d0;
    constexpr float kButtonX = 260, kButtonY = 920;

    ASSERT_NO_FATAL_FAILURE(client.shoot("1_before.png", "RESIZE_SHOT_DIR"));
    EXPECT_LE(channelDiff(client.at(kButtonX, kButtonY), kLoginButton), 12);

    xdotool("search --name '^Vendaril$' windowsize %@ 800 700");
    ASSERT_TRUE(pumpUntil([&] { return client.engine->screenWidth() == 800 && client.engine->screenHeight() == 700; }))
        << client.engine->screenWidth() << "x" << client.engine->screenHeight();
    const auto& fit = client.engine->fit();
    EXPECT_NEAR(fit.factor, 700.0 / 1280, 1e-9);
    EXPECT_GT(fit.viewportX, 0) << "bars at the sides";
    EXPECT_EQ(game::UIManager::Instance()->getNavigatorActive(), screenBefore) << "the screen is not rebuilt";

    ASSERT_NO_FATAL_FAILURE(client.shoot("2_after.png", "RESIZE_SHOT_DIR"));
    EXPECT_LE(channelDiff(client.at(kButtonX, kButtonY), kLoginButton), 12) << "the button drawn where the new fit puts it";
    // The bar left of the fitted stage is the stage colour.
    EXPECT_LE(channelDiff(client.picture->pixel(client.screenX(0) - int(fit.viewportX) / 2, client.screenY(640)) >> 8, 0x000000), 12);

    // A click on the login button with the fields empty: its toast says so.
    EXPECT_FALSE(toastShown());
    xdotool("mousemove " + std::to_string(client.screenX(kButtonX)) + " " + std::to_string(client.screenY(kButtonY)) +
            " click 1");
    EXPECT_TRUE(pumpUntil(toastShown));
}
