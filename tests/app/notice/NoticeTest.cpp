// The notice screen of the running client over real HTTP: the picture from a local web
// server shows in its panel, every kind of failure leaves the panel empty with one console
// line, and the close button leads on in every case.
#include <gtest/gtest.h>

#include <fstream>

#include "BuildPaths.h"
#include "TestWebServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraPanel.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "runtime/render/ImageCodec.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using namespace game;

namespace {

// A 60 by 120 picture: at the panel's width of 600 it is 1200 high, taller than the panel.
std::string tallPicture() {
    testsupport::ScopedTempDir dir;
    const auto file = dir.path() / "gg.png";
    std::vector<std::uint8_t> rgba(60 * 120 * 4, 0x80);
    if (!rt::ImageCodec::savePng(60, 120, rgba, file.string())) return {};
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Notice : public ::testing::Test, public testsupport::ClientHarness {
protected:
    Notice() : ClientHarness(DEFAULT_APP_DIR) { runFrames(); }
    ~Notice() override { stop(); }

    // Shows the notice with its address under `base` and waits for the loader's outcome
    // (or, for a server that never answers, lets the time-out pass).
    GongGaoScreen* show(const std::string& base, bool silent = false) {
        config->set("apache", base);
        startReal();
        runFrames();
        // The first load and the login screen first, as after a login.
        within(5000, [&] { return activeScreen() && activeScreen()->isInitialized() && uim().popUps().allPop().empty(); });
        uim().ChangeUI("GongGaoScreen");
        auto gg = [&] { return active<GongGaoScreen>(); };
        if (!within(3000, [&] { return gg() && gg()->isInitialized() && gg()->loader(); })) return nullptr;
        auto* loader = gg()->loader();
        // A window draws the empty panel before the picture arrives: measured at that size.
        if (gg()->panel) gg()->panel->maxVerticalScrollPosition();
        // The outcome: the picture, or the one line that tells of the failure.
        auto settled = [&] { return loader->isLoaded() || loadLines() > 0; };
        within(500, settled);
        if (silent) loop.advance(16000);
        untilReal([&] {
            loop.advance(1);
            return settled();
        });
        done = settled();
        return gg();
    }
    std::size_t loadLines() const {
        std::size_t n = 0;
        for (const auto& l : log.lines)
            if (l.channel == "Wrong" && (l.text.find("gg.png") != std::string::npos || l.text.find("picture") != std::string::npos))
                ++n;
        return n;
    }
    void closeLeadsHome(GongGaoScreen* gg) {
        ASSERT_NE(gg->closeButton, nullptr);
        // The group's loading pop-up goes first.
        untilReal([&] {
            loop.advance(10);
            return uim().popUps().allPop().empty();
        });
        tap(*gg->closeButton);
        const auto firstPop = [&]() -> std::string {
            const auto& pops = uim().popUps().allPop();
            if (pops.empty()) return "none";
            const auto& pop = *pops[0];
            return typeid(pop).name();
        };
        EXPECT_TRUE(within(2000, [&] { return active<IndexScreen>() != nullptr; }))
            << "pop-ups " << firstPop() << " active " << (activeScreen() ? activeScreen()->className : "-");
    }

    testsupport::LogCapture log;
    bool done = false;
};

}  // namespace

TEST_F(Notice, ThePictureShowsAtThePanelsWidthAndScrollsWhenTaller) {
    notetest::TestWebServer web({{"lunor", {200, tallPicture()}}});
    auto* gg = show("http://127.0.0.1:" + std::to_string(web.port()) + "/lunor/client/");
    ASSERT_NE(gg, nullptr);
    ASSERT_TRUE(gg->loader()->isLoaded());
    EXPECT_EQ(gg->loader()->sourcePath(), Config::GGURL());
    EXPECT_NE(Config::GGURL().find("/lunor/client/"), std::string::npos);
    EXPECT_FLOAT_EQ(gg->loader()->width(), 600);
    EXPECT_FLOAT_EQ(gg->loader()->height(), 1200);
    ASSERT_NE(gg->panel, nullptr);
    EXPECT_FLOAT_EQ(gg->panel->width(), 600);
    EXPECT_FLOAT_EQ(gg->panel->height(), 854);
    EXPECT_EQ(gg->panel->numContent(), 1);
    EXPECT_EQ(loadLines(), 0u);

    // A finger dragging up inside the panel moves the picture up by as much.
    auto* panel = gg->panel;
    const auto at = panel->getBounds(nullptr);
    const float x = at.x + at.width / 2, y = at.y + at.height / 2;
    engine.pointer(1, rt::TouchPhase::Began, x, y, loop.now());
    engine.pointer(1, rt::TouchPhase::Moved, x, y - 200, loop.now() + 20);
    engine.pointer(1, rt::TouchPhase::Ended, x, y - 200, loop.now() + 40);
    loop.advance(50);
    EXPECT_NEAR(panel->verticalScrollPosition(), 200, 0.5f);
    // The wheel takes it to the picture's end, whose last line is then inside the panel.
    for (int notch = 0; notch < 10; ++notch) engine.wheel(x, y, 0, -1);
    loop.advance(20);
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), 1200 - 854);
    const auto picture = gg->loader()->getBounds(nullptr);
    EXPECT_NEAR(picture.bottom(), at.bottom(), 0.5f);
    for (int notch = 0; notch < 10; ++notch) engine.wheel(x, y, 0, 1);
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), 0);
    closeLeadsHome(gg);
}

TEST_F(Notice, APictureThatCannotBeLoadedLeavesThePanelEmptyWithOneLine) {
    struct Case {
        const char* what;
        std::string base;
        bool silent = false;
    };
    notetest::TestWebServer web({{"broken", {200, "this is not a picture"}},
                                 {"huge", {200, std::string(8u * 1024 * 1024 + 1, 'x')}},
                                 {"gone", {404, "no notice"}}});
    notetest::SilentPort silent;
    const std::string at = "http://127.0.0.1:" + std::to_string(web.port());
    const std::vector<Case> cases = {
        {"404", at + "/gone/"},
        {"undecodable body", at + "/broken/"},
        {"over the size cap", at + "/huge/"},
        {"refused connection", "http://127.0.0.1:" + std::to_string(notetest::refusedPort()) + "/x/"},
        {"no answer: time-out", "http://127.0.0.1:" + std::to_string(silent.port()) + "/x/", true},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        done = false;
        auto* gg = show(c.base, c.silent);
        ASSERT_NE(gg, nullptr) << c.what;
        EXPECT_TRUE(done) << c.what;
        EXPECT_FALSE(gg->loader()->isLoaded()) << c.what;
        EXPECT_EQ(loadLines(), 1u) << c.what;
        closeLeadsHome(gg);
        stop();
    }
}
