// The real client in a real window drawn by SDL's software renderer through the X window's
// own framebuffer, as on a machine without OpenGL: the login screen must come up and look as
// it does on the GPU renderer. Needs an X display: ctest runs it under xvfb-run with the
// software renderer chosen by environment (cmake/software.cmake); only there (NeedsDisplay_).
// SOFTWARE_SHOT_DIR keeps the screenshot.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "support/WindowClient.h"

TEST(SoftwareWindow, NeedsDisplay_TheLoginScreenIsDrawnWhole) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(client.window->window()), &info), 0) << SDL_GetError();
    ASSERT_EQ(std::string(info.name), "software");

    ASSERT_TRUE(client.startToLogin());
    // The backdrop is one quad over the whole stage from far inside the first-load atlas;
    // its far corner is where a wrong texel lookup strays furthest.
    constexpr std::uint32_t kBackdrop = 0x182030;
    client.shootAndCheck("login.png", "SOFTWARE_SHOT_DIR",
                         {{"backdrop, top left", 20, 20, kBackdrop},
                          {"backdrop, middle", 360, 400, kBackdrop},
                          {"backdrop, bottom right", 700, 1260, kBackdrop},
                          {"name field", 160, 712, 0xf0f0f0},
                          {"login button", 260, 920, 0x3080d0}});
}
