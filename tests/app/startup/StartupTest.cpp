/*
 * Runs the client's start-up without a window, on a clock that moves only when a test moves it,
 * and checks what each step leaves behind. A test builds a Harness, may add files, settings or a
 * render backend, then calls start() and turns the loop. Right after start() only the loading bar
 * is up; the app root and Game::gameContext come with a later turn, so tests turn the loop before
 * they read them. The context, the font names and the log sink belong to the whole process, so
 * tests compare with a value taken beforehand or put the old one back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/ground/Config.h"
#include "game/ground/KelConstant.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/shell/Loading.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/KeyValueStore.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// The start-up on a manual clock, headless, with its own application and storage folders.
struct Harness {
    std::filesystem::path root;
    // Stands before the loop, which is built on it: members are initialised in the order they are
    // declared.
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine;
    std::unique_ptr<rt::KeyValueStore> config;
    rt::TtfFontProvider fonts;
    std::shared_ptr<GameMain> main;

    explicit Harness(float w = 720, float h = 1280) : engine(w, h) {
        static int n = 0;
        // The process id keeps test processes running side by side apart, and the counter keeps
        // harnesses of one process apart: the second one in process 4711 gets startup_4711_2.
        root = std::filesystem::temp_directory_path() / ("startup_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        // bin-assets is left empty, so the game font is missing unless a test copies one in before
        // start().
        std::filesystem::create_directories(root / "app" / "bin-assets");
        std::filesystem::create_directories(root / "storage");
        config = std::make_unique<rt::KeyValueStore>(root / "storage", "config");
    }
    void start() {
        // The harness keeps ownership of the store and the font provider and hands over plain
        // pointers.
        StartupEnvironment env{loop, engine, config.get(), &fonts, nullptr, {}};
        env.settings.directories = rt::AppDirectories{root / "app", root / "storage"};
        main = std::make_shared<GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
    }
    // Looked up anew on each call, so it gives null as soon as the bar has left the native stage.
    Loading* loading() { return dynamic_cast<Loading*>(engine.nativeStage().getChildByName("loading")); }
    ~Harness() {
        // The stage was handed the main object too, so dropping this pointer is followed by
        // emptying both stages. This happens in the destructor's body, while the engine, fonts,
        // store and loop still exist. The folders go last.
        main.reset();
        engine.nativeStage().removeChildren();
        if (engine.stage()) engine.stage()->removeChildren();
        std::filesystem::remove_all(root);
    }
};

// Where a quad of one colour was drawn: its left edge in each picture, in screen pixels.
class QuadTracker : public rt::RenderBackend {
public:
    explicit QuadTracker(std::uint32_t rgb) : rgb_(rgb) {}
    // NAN stands for "not drawn in this frame"; a frame without the colour records it, and it
    // compares equal to nothing.
    void beginFrame(int, int, std::uint32_t) override { left_ = NAN; }
    void draw(const rt::DrawBatch& b) override {
        for (int i = 0; i < b.numVertices; ++i) {
            const auto& v = b.vertices[i];
            // The negated comparison is also true while left_ is NAN, so the first matching vertex
            // is taken and later ones only if further left: x of 12.56 and then 2.56 gives NAN,
            // 12.56, 2.56. Alpha plays no part in the match.
            if ((std::uint32_t(v.r) << 16 | std::uint32_t(v.g) << 8 | v.b) == rgb_ && !(v.x >= left_)) left_ = v.x;
        }
    }
    void endFrame() override { lefts.push_back(left_); }
    std::vector<float> lefts;

private:
    std::uint32_t rgb_;
    float left_ = NAN;
};

std::vector<std::string> startLines(const testsupport::LogCapture& logs) {
    std::vector<std::string> out;
    for (auto& l : logs.lines)
        if (l.channel == "start") out.push_back(l.text);
    return out;
}

}  // namespace

TEST(Startup, ContextBuildsItsThreeMapsInOrderAndIsUnsetWhileItStarts) {
    testsupport::LogCapture logs;
    // Starts as true so that the check below also fails when the "first load starts" line is never
    // logged.
    bool contextSetAtFirstLoad = true;
    // This sink replaces the one in place, so it has to add the lines to the capture itself.
    auto prev = rt::setLogSink([&](const rt::LogLine& l) {
        if (l.text == "first load starts") contextSetAtFirstLoad = Game::gameContext != nullptr;
        logs.lines.push_back(l);
    });
    Harness h;
    h.start();
    // Added to the stage: the engine is started and the bar is up, but the root and Game
    // come on a later turn.
    ASSERT_NE(h.loading(), nullptr);
    EXPECT_EQ(h.loading()->value(), 0);
    ASSERT_NE(h.engine.stage(), nullptr);
    EXPECT_EQ(h.engine.stage()->numChildren(), 0);
    EXPECT_EQ(Game::gameContext, nullptr);

    h.loop.turn();
    EXPECT_NE(KelConstant::currnetAppRoot(), nullptr);
    ASSERT_NE(Game::gameContext, nullptr);
    EXPECT_FALSE(contextSetAtFirstLoad);
    auto lines = startLines(logs);
    std::vector<std::string> expected{"GameContext: shared objects", "GameContext: signals to commands",
                                      "GameContext: views to mediators", "first load starts"};
    std::vector<std::string> seen;
    // Other start lines may come in between; only the expected ones are kept, in logged order, and
    // a repeated one would break the equality.
    for (auto& l : lines)
        if (std::find(expected.begin(), expected.end(), l) != expected.end()) seen.push_back(l);
    EXPECT_EQ(seen, expected);
    // Game's mediator is attached: the context's view has one.
    auto& game = dynamic_cast<Game&>(*KelConstant::currnetAppRoot()->getChildAt(0));
    EXPECT_NE(Game::gameContext->mediatorMap().mediatorOf(game), nullptr);
    rt::setLogSink(prev);
}

TEST(Startup, LoadingBarGeometryAtHalfAndRemovalAtOneInTheSameCall) {
    // A 360x640 screen: sx = 0.5.
    Harness h(360, 640);
    rt::HeadlessRenderBackend backend(true);
    h.engine.setBackend(&backend);
    h.start();
    h.loop.turn();  // the client's context: the bar's reports go to its native stage
    Loading* bar = h.loading();
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->sx(), 0.5);
    EXPECT_FLOAT_EQ(bar->back().width(), 360);
    EXPECT_FLOAT_EQ(bar->back().height(), 640);
    // In numbers: the frame is at x = (360 - 310) / 2 = 25 and y = 373.5, and the fill starts at
    // 25 + 25.5 = 50.5 and 373.5 + 10.5 = 384.
    EXPECT_FLOAT_EQ(bar->loadingbg().x(), (360 - 620 * 0.5f) / 2);
    EXPECT_FLOAT_EQ(bar->loadingbg().y(), 747.f / 1280 * 640);
    EXPECT_FLOAT_EQ(bar->loadingbg().scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(bar->jdt().x(), bar->loadingbg().x() + 51 * 0.5f);
    EXPECT_FLOAT_EQ(bar->jdt().y(), bar->loadingbg().y() + 21 * 0.5f);
    EXPECT_FLOAT_EQ(bar->jdt().scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(bar->jdt().scaleX(), 0);
    EXPECT_GT(bar->getChildIndex(&bar->jdt()), bar->getChildIndex(&bar->loadingbg()));  // fill above frame

    Game::setLoadingValue(0.5);
    // The fill's scale is the reported value times the screen scale: 0.5 * 0.5 = 0.25 here, and 1
    // * 0.5 = 0.5 at the end.
    EXPECT_FLOAT_EQ(bar->jdt().scaleX(), 0.25f);
    EXPECT_FALSE(bar->isLoadedOK());
    h.engine.frame(16);
    // Fill 518 * 0.25 = 129.5 pixels wide from x = 50.5; the frame's inside beyond it.
    const float fx = bar->jdt().x(), fy = bar->jdt().y();
    // The fill ends at 50.5 + 129.5 = 180, so the probes at x = 60 and 175 lie in it and the one
    // at 185 lies past it. The shift drops the pixel's lowest byte, leaving the 24-bit colour.
    EXPECT_EQ(backend.pixel(int(fx + 10), int(fy + 5)) >> 8, Loading::kFillColor);
    EXPECT_EQ(backend.pixel(int(fx + 125), int(fy + 5)) >> 8, Loading::kFillColor);
    EXPECT_EQ(backend.pixel(int(fx + 135), int(fy + 5)) >> 8, Loading::kFrameInsideColor);
    EXPECT_EQ(backend.pixel(int(bar->loadingbg().x() + 1), int(fy + 5)) >> 8, Loading::kFrameBorderColor);

    // bar is a plain pointer, and leaving the stage can release the last owner; this reference
    // keeps the reads below valid.
    auto keep = bar->self();  // to look at it after it leaves
    Game::setLoadingValue(1);
    EXPECT_EQ(h.loading(), nullptr);
    EXPECT_EQ(keep->parent(), nullptr);
    EXPECT_TRUE(bar->isLoadedOK());
    EXPECT_FLOAT_EQ(bar->jdt().scaleX(), 0.5f);
    Game::setLoadingValue(0.3);  // later reports find no bar
}

TEST(Startup, FirstLoadFillsTheBarThenRemovesItAndStartsTheNetwork) {
    testsupport::LogCapture logs;
    Harness h;
    h.start();
    // The fixture's tree is empty: the load ends on one of the next turns, never inside start.
    ASSERT_NE(h.loading(), nullptr);
    EXPECT_EQ(h.loading()->value(), 0);
    h.loop.advance(1000);
    EXPECT_EQ(h.loading(), nullptr);
    EXPECT_TRUE(logs.contains("start", "network start-up"));
    // The load is gone; the network start-up stays for the run.
    EXPECT_EQ(Game::gameContext->commandMap().keptAlive(), 1u);
}

TEST(Startup, ActivationAndDeactivationReachActiveSignal) {
    testsupport::LogCapture logs;
    Harness h;
    h.start();
    h.loop.turn();
    auto& game = dynamic_cast<Game&>(*KelConstant::currnetAppRoot()->getChildAt(0));
    std::vector<bool> seen;
    auto c = game.activeSignal.add([&](bool a) { seen.push_back(a); });
    h.engine.setActive(false);
    h.engine.setActive(false);  // the same state twice is one change
    h.engine.setActive(true);
    // The engine counts as active from the start, so the first call is already a change.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(logs.contains("start", "deactivated: music volume 0, effect volume 0"));
    EXPECT_TRUE(logs.contains("start", "activated: music volume 1, effect volume 0.7"));
}

TEST(Startup, FontFileMissingIsLoggedAndAPlainFontFileIsRegistered) {
    {
        testsupport::LogCapture logs;
        Harness h;
        // The list outlives a single harness, so it is compared with its earlier state, not with
        // an empty list.
        auto before = Config::fontNames();
        h.start();
        h.loop.turn();
        EXPECT_TRUE(logs.contains("Wrong", "bin-assets/font.kiro"));
        EXPECT_EQ(Config::fontNames(), before);
        EXPECT_NE(Game::gameContext, nullptr);  // start-up went on
    }
    const char* system = rt::TtfFontProvider::kDefaultFontPath;
    // The missing-font half has already been checked by now; only the second half is skipped.
    if (!std::filesystem::exists(system)) GTEST_SKIP() << "no system font to stand in for the game font";
    testsupport::LogCapture logs;
    Harness h;
    std::filesystem::copy_file(system, h.root / "app" / "bin-assets" / "font.kiro");
    auto before = Config::fontNames();
    h.start();
    h.loop.turn();
    ASSERT_EQ(Config::fontNames().size(), before.size() + 1);
    EXPECT_TRUE(logs.contains("start", "font registered: " + Config::fontNames().back()));
    EXPECT_NE(h.fonts.glyph("py", 20, U'中'), nullptr);
}

TEST(Startup, StoredMoveAssetMakesTheFontResolveUnderStorage) {
    testsupport::LogCapture logs;
    Harness h;
    // Must be stored before start(). Neither folder holds a font, so the path in the "Wrong" line
    // tells which one was searched.
    h.config->set("MoveAsset", true);
    h.start();
    h.loop.turn();
    EXPECT_TRUE(logs.contains("Wrong", (h.root / "storage" / "bin-assets" / "font.kiro").string()));
}

TEST(Startup, ATweenIsOnScreenInTheFrameThatMovedIt) {
    Harness h;
    QuadTracker screen(0x123456);
    h.engine.setBackend(&screen);
    // Wired as the desktop client wires it: before the game, and so its tweens, exist.
    auto frames = h.engine.drive(h.loop);
    h.start();
    // Stops at the first turn that sets the context, with ten turns as the limit.
    for (int i = 0; i < 10 && !Game::gameContext; ++i) h.loop.turn();
    ASSERT_NE(Game::gameContext, nullptr);
    auto& tweens = Game::gameContext->CoreInjector().getInstance<rt::TweenManager>();
    auto quad = std::make_shared<rt::Quad>(10, 10, 0x123456);
    h.engine.stage()->addChild(quad);
    // Linear over one second: each 16 ms step moves 160 * 0.016 = 2.56, so the quad is at 25.6
    // after the tenth.
    tweens.to(*quad, 1.0, {{rt::Prop::X, 160}}, rt::TweenOptions().transition("linear"));
    for (int i = 1; i <= 10; ++i) {
        h.clock.advance(16);
        h.loop.turn();
        ASSERT_FALSE(screen.lefts.empty());
        EXPECT_NEAR(quad->x(), 2.56 * i, 1e-3);
        // If a frame were drawn before the tweens moved, the picture would lag one step: 2.56 on
        // screen in frame 2 while the quad is already at 5.12.
        EXPECT_FLOAT_EQ(screen.lefts.back(), quad->x()) << "frame " << i;
    }
}
