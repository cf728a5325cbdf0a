// The controls demo in a real window: drawn by the SDL renderer with real fonts, typed
// into through SDL's text input, and checked from a screenshot of the screen. Needs an
// X display: ctest runs it under xvfb-run (cmake/controls.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "game/components/FendraTextInput.h"
#include "runtime/controls/FocusManager.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "unit/components/DemoScene.h"
#include "support/Pixels.h"

using testsupport::channelDiff;

// The test builds the whole chain by hand, then focuses the input and feeds it text, runs frames
// until it is drawn, and compares pixels of a captured screen with the scene's own colours.
TEST(ControlsWindow, NeedsDisplay_DemoLayoutOnScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    auto window = rt::SdlWindow::open("controls demo", 720, 1280);
    ASSERT_NE(window, nullptr);
    rt::TtfFontProvider fonts;
    rt::setFontProvider(&fonts);
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::DisplayEngine engine(float(window->width()), float(window->height()));
    engine.start(rt::StageFit::compute(float(window->width()), float(window->height()), 720, 1280));
    engine.setBackend(&window->backend());
    rt::DesktopPlatform platform(loop, engine);
    rt::SdlTextInputHost host(engine);
    // The focus manager is built on the engine's stage, so the engine has to be started first. The
    // host is what switches SDL's text input on when a field takes focus, which is checked after
    // setFocus().
    rt::FocusManager focus(*engine.stage(), &host);
    focus.connectKeyboard(engine.onTextInput(), engine.onKeyDown());

    DemoScene demo;
    engine.stage()->addChild(demo.root);
    auto* input = demo.root->getTextInput("input_name");
    ASSERT_NE(input, nullptr);
    input->setFocus();
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(SDL_IsTextInputActive());
    focus.typeText("玩家abc");
    for (int i = 0; i < 40; ++i) {
        platform.poll();
        engine.frame(16);
    }
    // The process id keeps parallel runs from overwriting each other's picture. The file stays on
    // disk, so the failure messages can point to it.
    const auto shot = (std::filesystem::temp_directory_path() / ("controls_window_" + std::to_string(::getpid()) + ".png")).string();
    // This captures the root window, that is, the whole screen, so the window's own position must
    // be added to each coordinate below. A nonzero exit status ends the test here.
    ASSERT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    std::cout << "screenshot: " << shot << "\n";
    auto picture = rt::ImageCodec::loadFile(shot);
    ASSERT_NE(picture, nullptr);
    int wx = 0, wy = 0;
    window->position(wx, wy);
    // Probes are given in the 720 by 1280 design. In a window 640 high k is 0.5, and the probe at
    // 70, 70 is read 35 pixels from the window's corner.
    const double k = double(window->height()) / 1280;
    auto at = [&](double x, double y) {
        return picture->pixel(int(wx + x * k), int(wy + y * k)) >> 8;
    };
    struct Probe {
        const char* what;
        double x, y;
        const char* texture;
    } probes[] = {
        {"button", 70, 70, "btn_up"},          {"selected tab", 260, 165, "tab_on"},
        {"input focused", 640, 300, "input_focus"}, {"bar fill", 200, 355, "bar_fill"},
        {"star 3", 230, 430, "star"},          {"star 4 clipped", 300, 430, "bg"},
        {"selected row", 340, 565, "row_sel"}, {"navigator", 590, 990, "screen_a"},
    };
    for (auto& p : probes)
        EXPECT_LE(channelDiff(at(p.x, p.y), DemoScene::colourOf(p.texture)), 8) << p.what << " in " << shot;
    // Typed text is drawn: some pixel in the input's text area is dark.
    bool ink = false;
    // The scan starts at 80, 262 and stops at the first pixel more than 80 away from the focused
    // background, ten times the tolerance of the flat probes.
    for (double x = 80; x < 300 && !ink; x += 1)
        for (double y = 262; y < 298 && !ink; y += 1) ink = channelDiff(at(x, y), DemoScene::colourOf("input_focus")) > 80;
    EXPECT_TRUE(ink) << "no text in the input in " << shot;
    rt::setFontProvider(nullptr);
}
