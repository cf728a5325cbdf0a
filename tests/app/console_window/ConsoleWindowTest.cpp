// The on-screen console in a real window, driven by key events from xdotool as a person
// types them: the console key opens it, "changeUI" changes the screen, the key closes it;
// checked from screenshots. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/console.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/manager/UIManager.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/console/Console.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/controls/TextInput.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "support/ConsoleWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;

namespace {

bool screenIs(const char* id) { return testsupport::ConsoleWindow::screenIs(id); }

}  // namespace

TEST(ConsoleWindow, NeedsDisplay_TheConsoleKeyOpensItAndChangeUIChangesTheScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::ConsoleWindow w;
    ASSERT_TRUE(w.ready());
    auto& client = w.client;
    auto* overlay = w.overlay;
    auto pumpUntil = [&w](const std::function<bool()>& done, int turns = 200) { return w.pumpUntil(done, turns); };
    ASSERT_TRUE(pumpUntil([] { return screenIs("LoginScreen"); }, 400));
    auto xdotool = [](const std::string& args) { testsupport::ConsoleWindow::xdotool(args); };
    // The right end of the command line, where no typed text reaches.
    const float barX = 700, barY = 2 * rt::ConsoleOverlay::kPadding + rt::ConsoleOverlay::kLines * rt::ConsoleOverlay::kLineHeight +
                                   rt::ConsoleOverlay::kCommandHeight / 2;
    constexpr std::uint32_t kBar = 0x306a40, kLoginButton = 0x3080d0;

    // The pointer over the window (an empty spot of the login screen) gives it the keys.
    xdotool("mousemove " + std::to_string(client.screenX(360)) + " " + std::to_string(client.screenY(100)) + " click 1");
    xdotool("key grave");
    ASSERT_TRUE(pumpUntil([&] { return overlay->isOpen(); }));
    xdotool("type --delay 20 'changeUI ChatScreen'");
    ASSERT_TRUE(pumpUntil([&] { return overlay->commandLine().text() == "changeUI ChatScreen"; }))
        << overlay->commandLine().text();
    ASSERT_NO_FATAL_FAILURE(client.shoot("1_open.png", "CONSOLE_SHOT_DIR"));
    EXPECT_LE(channelDiff(client.at(barX, barY), kBar), 12) << "the command line at the top";
    EXPECT_LE(channelDiff(client.at(260, 920), kLoginButton), 12) << "the login screen below the console";

    xdotool("key Return");
    ASSERT_TRUE(pumpUntil([] { return screenIs("ChatScreen"); }));
    xdotool("key grave");
    ASSERT_TRUE(pumpUntil([&] { return !overlay->isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(client.shoot("2_closed.png", "CONSOLE_SHOT_DIR"));
    EXPECT_GT(channelDiff(client.at(barX, barY), kBar), 40) << "the console is gone";
    EXPECT_GT(channelDiff(client.at(260, 920), kLoginButton), 40) << "the login screen is gone";
    // The chat's white "设置" label on its button at the top right.
    bool ink = false;
    for (float x = 560; x < 660 && !ink; x += 1)
        for (float y = 170; y < 206 && !ink; y += 1) ink = channelDiff(client.at(x, y), 0xffffff) < 60;
    EXPECT_TRUE(ink) << "the chat screen is not drawn";
}
#endif  // DEV_CONSOLE
