// Runs the desktop client's real start-up in a real window and checks a screenshot of
// the screen. Needs an X display: ctest runs it under xvfb-run (cmake/display.cmake);
// it runs only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "game/shell/DesktopClient.h"
#include "game/shell/Game.h"
#include "game/shell/GameMain.h"
#include "game/shell/Loading.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/SdlWindow.h"
#include "support/Pixels.h"

using namespace game;

using testsupport::channelDiff;

namespace {
// A folder of the test's own for the client's application directory.
std::filesystem::path ownDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "app");
    return dir;
}

// Opens the window and turns only until Game and its context exist: the first load
// finishes on a later turn and would take the bar away.
void openUntilContext(DesktopClient& client) {
    ASSERT_TRUE(client.open());
    for (int i = 0; i < 10 && !Game::gameContext; ++i) client.loop().turn();
    ASSERT_NE(Game::gameContext, nullptr);
}
}  // namespace

TEST(XvfbClient, NeedsDisplay_LoadingBarFrameAndFillOnScreenAtHalf) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const auto dir = ownDir("xvfb_client");
    DesktopClient client(dir / "app");
    ASSERT_NO_FATAL_FAILURE(openUntilContext(client));
    Loading* bar = client.gameMain().loading();
    ASSERT_NE(bar, nullptr);

    // Hold the bar at a known ratio: frames are drawn without turning the loop, so the
    // stand-in load does not move it.
    Game::setLoadingValue(0.5);
    for (int i = 0; i < 10; ++i) {
        client.platform().poll();
        client.engine().frame(16);
    }
    const auto shot = (dir / "shot.png").string();
    ASSERT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    auto picture = rt::ImageCodec::loadFile(shot);
    ASSERT_NE(picture, nullptr);

    int wx = 0, wy = 0;
    client.window().position(wx, wy);
    const double W = client.window().width(), H = client.window().height();
    const double sx = H / 1280;
    const double bgX = wx + (W - Loading::kFrameWidth * sx) / 2, bgY = wy + 747.0 / 1280 * H;
    const double fillX = bgX + 51 * sx, fillY = bgY + 21 * sx;
    const double fillEnd = fillX + Loading::kFillWidth * 0.5 * sx;
    auto at = [&](double x, double y) { return picture->pixel(int(x), int(y)) >> 8; };
    const double midY = fillY + Loading::kFillHeight * sx / 2;
    struct Probe {
        const char* what;
        double x, y;
        std::uint32_t color;
    } probes[] = {
        {"frame left border", bgX + 1, midY, Loading::kFrameBorderColor},
        {"frame top border", bgX + Loading::kFrameWidth * sx / 2, bgY + 1, Loading::kFrameBorderColor},
        {"frame right border", bgX + Loading::kFrameWidth * sx - 2, midY, Loading::kFrameBorderColor},
        {"frame inside, left of the fill", fillX - 4, midY, Loading::kFrameInsideColor},
        {"fill start", fillX + 3, midY, Loading::kFillColor},
        {"fill just before half", fillEnd - 3, midY, Loading::kFillColor},
        {"empty track just after half", fillEnd + 3, midY, Loading::kFrameInsideColor},
        {"empty track at the far end", fillX + Loading::kFillWidth * sx - 3, midY, Loading::kFrameInsideColor},
    };
    for (auto& p : probes)
        EXPECT_LE(channelDiff(at(p.x, p.y), p.color), 8)
            << p.what << " at " << int(p.x) << "," << int(p.y) << ": " << std::hex << at(p.x, p.y);

    // At 1 the bar leaves in the same call and the next picture no longer has it.
    Game::setLoadingValue(1);
    EXPECT_EQ(client.gameMain().loading()->parent(), nullptr);
    client.engine().frame(16);
    ASSERT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    picture = rt::ImageCodec::loadFile(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(channelDiff(at(fillX + 3, midY), Loading::kFillColor), 40);
    EXPECT_GT(channelDiff(at(bgX + 1, midY), Loading::kFrameBorderColor), 40);
    std::filesystem::remove_all(dir);
}

TEST(XvfbClient, NeedsDisplay_AStillWindowIsNotPresentedAgainUntilItChangesOrIsExposed) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const auto dir = ownDir("xvfb_still");
    {
        DesktopClient client(dir / "app");
        ASSERT_NO_FATAL_FAILURE(openUntilContext(client));
        Game::setLoadingValue(0.5);
        // Frames without turning the loop (the load would move the bar), events polled first.
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                client.platform().poll();
                client.engine().frame(16);
            }
        };
        const auto& sdl = client.window().sdlBackend();
        frames(3);
        const auto still = sdl.presents();
        EXPECT_GE(still, 1u);
        frames(60);
        // The X server may still expose the new window once.
        EXPECT_LE(sdl.presents(), still + 1) << "a still window was presented frame after frame";

        const auto before = sdl.presents();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = client.window().windowId();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        frames(1);
        EXPECT_GE(sdl.presents(), before + 1) << "an exposed window was not drawn again";

        const auto exposed = sdl.presents();
        Game::setLoadingValue(0.75);
        frames(1);
        EXPECT_GE(sdl.presents(), exposed + 1) << "a change was not drawn";
    }
    std::filesystem::remove_all(dir);
}
