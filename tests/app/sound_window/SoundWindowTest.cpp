// The real client in a real window over the development tree: the login screen's music
// starts and a mouse click on the login button clicks. Needs an X display and xdotool:
// ctest runs it under xvfb-run with no audio driver (cmake/sound.cmake), so the client
// plays on the silent output and the test reads what it played; only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/components/FendraButton.h"
#include "game/manager/UIManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "support/WindowClient.h"

using namespace game;

namespace {

int timesPlayed(const rt::SilentAudioBackend& audio, const std::string& sound) {
    int n = 0;
    for (const auto& c : audio.played())
        if (c.sound && c.sound->name() == sound) ++n;
    return n;
}

}  // namespace

TEST(SoundWindow, NeedsDisplay_LoginMusicPlaysAndAClickOnTheLoginButtonClicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    testsupport::WindowClient client;
    ASSERT_TRUE(client.opened());
    ASSERT_TRUE(client.startToLogin());
    auto* login = dynamic_cast<LoginScreen*>(UIManager::Instance()->getNavigatorActive());
    ASSERT_NE(login, nullptr);
    auto* audio = dynamic_cast<rt::SilentAudioBackend*>(&Game::gameContext->CoreInjector().getInstance<rt::AudioBackend>());
    if (!audio) GTEST_SKIP() << "a sound device is open (run with SDL_AUDIODRIVER=none to read what plays)";

    ASSERT_EQ(timesPlayed(*audio, "LoginScreen"), 1) << "the login screen's music";
    const auto& music = *std::find_if(audio->played().begin(), audio->played().end(),
                                      [](auto& c) { return c.sound->name() == "LoginScreen"; });
    EXPECT_GT(music.loops, 1000000);
    EXPECT_TRUE(audio->playing(music.id));
    EXPECT_EQ(timesPlayed(*audio, "button"), 0);

    // A real click through X on the middle of the login button.
    for (int i = 0; i < 3; ++i) {
        client.platform->poll();
        client.engine->frame(16);
    }
    int wx = 0, wy = 0;
    client.window->position(wx, wy);
    const auto b = login->okButton->getBounds(nullptr);
    const std::string click = "xdotool mousemove " + std::to_string(wx + int(b.x + b.width / 2)) + " " +
                              std::to_string(wy + int(b.y + b.height / 2)) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    // The X events reach the window in their own time (waited for as events, at most
    // three seconds); the client's clock stands still meanwhile.
    for (int i = 0; i < 300 && timesPlayed(*audio, "button") == 0; ++i) {
        SDL_WaitEventTimeout(nullptr, 10);
        client.platform->poll();
        client.loop.turn();
    }
    EXPECT_EQ(timesPlayed(*audio, "button"), 1) << "the click sound";
    EXPECT_TRUE(audio->playing(music.id)) << "the music goes on";
}
