/*
 * Checks the pieces the client shell relies on at startup: the stage size computed from the
 * window, the platform and screen tests, the choice of the asset root, and the wrappers that need
 * a running client. The stage arithmetic is tested as a pure function first and then through
 * setup, which writes class-level values. Mobile and FileManager hold class-level state too, so
 * their tests reset or restore it around each use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/KelConstant.h"
#include "game/ground/Mobile.h"
#include "game/manager/UIManager.h"
#include "game/shell/Game.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using game::FileManager;
using game::KelConstant;
using game::Mobile;

// With pull-up the stage is the window divided by min(w/720, h/1280), so the design always fits
// and the spare direction grows. For 1536x2048 the factor is min(2.133, 1.6) = 1.6, giving
// 960x1280; for 360x1280 it is 0.5, giving 720x2560.
TEST(KelConstant, StageExamples) {
    struct Case {
        double w, h;
        double stageW, stageH;
        int scale;
    };
    const std::vector<Case> cases = {
        {720, 1280, 720, 1280, 2},   {1536, 2048, 960, 1280, 2},       {480, 800, 768, 1280, 1},
        {640, 960, 853.3333, 1280, 2}, {640, 1136, 721.1268, 1280, 2}, {1440, 2560, 720, 1280, 2},
        {1280, 720, 2275.5556, 1280, 2},  // landscape window: grows along the width
        {360, 1280, 720, 2560, 1},        // narrow window: grows along the height
    };
    for (auto& c : cases) {
        auto m = KelConstant::compute(c.w, c.h, 720, 1280, 480, /*pullUp=*/true);
        EXPECT_NEAR(m.stageWidth, c.stageW, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(m.stageHeight, c.stageH, 1e-3) << c.w << "x" << c.h;
        EXPECT_EQ(m.contentScale, c.scale) << c.w << "x" << c.h;
        // The stage is never narrower than the design once its height reaches 1280; the small
        // tolerance absorbs rounding in the division.
        EXPECT_GE(m.stageWidth + 1e-9, 720 * std::min(1.0, m.stageHeight / 1280));
    }
}

// The limit is inclusive: a width of exactly 480 still gets scale 1, and 481 is the first to get
// 2.
TEST(KelConstant, ContentScaleEdgeAt480) {
    for (auto [width, scale] : std::vector<std::pair<double, int>>{{479, 1}, {480, 1}, {481, 2}})
        EXPECT_EQ(KelConstant::compute(width, 1280, 720, 1280, 480, true).contentScale, scale) << width;
}

// The design surface keeps its size and is centred. Factor 1.6 makes the viewport 720 * 1.6 = 1152
// wide, leaving (1536 - 1152) / 2 = 192 on each side. stageWidth still reports the pulled-up 960,
// while engineStageWidth stays at 720.
TEST(KelConstant, WithoutPullUpTheDesignIsFittedAndCentred) {
    auto m = KelConstant::compute(1536, 2048, 720, 1280, 480, /*pullUp=*/false);
    EXPECT_DOUBLE_EQ(m.factor, 1.6);
    EXPECT_DOUBLE_EQ(m.viewportWidth, 1152);
    EXPECT_DOUBLE_EQ(m.viewportHeight, 2048);
    EXPECT_DOUBLE_EQ(m.viewportX, 192);
    EXPECT_DOUBLE_EQ(m.viewportY, 0);
    EXPECT_DOUBLE_EQ(m.engineStageWidth, 720);
    EXPECT_DOUBLE_EQ(m.stageWidth, 960);
    // The viewport, not the screen, decides the content scale.
    EXPECT_EQ(KelConstant::compute(1000, 1280 * 0.7, 720, 1280, 480, false).contentScale, 2);
    EXPECT_EQ(KelConstant::compute(1000, 800, 720, 1280, 480, false).contentScale, 1);  // viewport 450 wide
}

TEST(KelConstant, SetupWritesTheClassValues) {
    KelConstant::setup(480, 800, 720, 1280, 480, true);
    EXPECT_EQ(KelConstant::scale, 1);
    EXPECT_DOUBLE_EQ(KelConstant::StageWidth, 768);
    EXPECT_DOUBLE_EQ(KelConstant::StageHeight, 1280);
    // A window of 0x0 must not reach the division; the design size is used instead.
    KelConstant::setup(0, 0, 720, 1280, 480, true);  // no screen yet: the design surface
    EXPECT_DOUBLE_EQ(KelConstant::StageWidth, 720);
    EXPECT_DOUBLE_EQ(KelConstant::StageHeight, 1280);
}

// The prefix is matched with its case: lower-case "and 1" is neither platform, and neither is an
// empty text.
TEST(Mobile, TellsTheOsByTheVersionPrefix) {
    const std::string saved = Mobile::versionText();
    struct Case {
        std::string text;
        bool ios, android;
    };
    for (auto& c : std::vector<Case>{{"AND 14,0,0,179", false, true},
                                     {"IOS 14,0,0,179", true, false},
                                     {Mobile::desktopVersionText(), false, false},
                                     {"and 1", false, false},
                                     {"", false, false}}) {
        Mobile::setVersionText(c.text);
        EXPECT_EQ(Mobile::isIOS(), c.ios) << c.text;
        EXPECT_EQ(Mobile::isAndroid(), c.android) << c.text;
    }
    // Restored before the last check, which is about the text this build really starts with.
    Mobile::setVersionText(saved);
    EXPECT_FALSE(Mobile::isIOS() || Mobile::isAndroid());  // this build is the desktop
}

// The device tests go by the screen size given to init, not by the version text. The 2048x1536
// case shows that a tablet is also recognised lying on its side.
TEST(Mobile, ScreenSizeTests) {
    Mobile::init(2048, 1536);
    EXPECT_TRUE(Mobile::isLandscape());
    EXPECT_TRUE(Mobile::isRetinaIOS());
    EXPECT_TRUE(Mobile::isIPad());
    EXPECT_FALSE(Mobile::isIPhone5());
    Mobile::init(640, 1136);
    EXPECT_FALSE(Mobile::isLandscape());
    EXPECT_TRUE(Mobile::isIPhone5());
    EXPECT_FALSE(Mobile::isIPad());
    // Puts the class-level size back to zero so that no later test sees the phone's.
    Mobile::init(0, 0);
}

namespace {
class FileManagerTest : public ::testing::Test {
protected:
    // Reset comes first because an earlier test may have chosen a root; the first directory is the
    // app's own, the second the storage that assets can be moved to.
    void SetUp() override {
        FileManager::reset();
        FileManager::setDirectories({app.path(), storage.path()});
    }
    void TearDown() override { FileManager::reset(); }
    testsupport::ScopedTempDir app, storage;
};
}  // namespace

// Only a stored boolean true selects the storage directory. False, a missing key, null and the
// text "true" all leave the app directory in use.
TEST_F(FileManagerTest, MoveAssetChoosesTheRoot) {
    struct Case {
        const char* name;
        std::optional<rt::StoreValue> stored;
        bool moved;
    };
    const std::vector<Case> cases = {
        {"true", rt::StoreValue{true}, true},
        {"false", rt::StoreValue{false}, false},
        {"absent", std::nullopt, false},
        {"null", rt::StoreValue{nullptr}, false},
        {"text", rt::StoreValue{std::string("true")}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state, so the moved root of the first case cannot carry
        // over to the others.
        FileManager::reset();
        FileManager::setDirectories({app.path(), storage.path()});
        testsupport::ScopedTempDir storeDir;
        rt::KeyValueStore store(storeDir.path(), "config");
        // An empty optional means the key is never written, which is a different case from a key
        // written as null.
        if (c.stored) {
            ASSERT_TRUE(store.set("MoveAsset", *c.stored));
        }
        FileManager::readMoveAsset(&store);
        EXPECT_EQ(FileManager::MoveAsset(), c.moved);
        const auto root = c.moved ? storage.path() : app.path();
        EXPECT_EQ(FileManager::getRootPath(), root);
        EXPECT_EQ(FileManager::getFile("bin-assets/font.kiro"), root / "bin-assets/font.kiro");
    }
    FileManager::readMoveAsset(nullptr);  // no store: nothing changes
}

// Covers a climb at the start, an absolute path, a climb in the middle, a backslash, an empty path
// and a bare "..". A refusal is an empty path, so callers must test for it before opening a file.
TEST_F(FileManagerTest, PathsThatLeaveTheRootAreRefused) {
    testsupport::LogCapture logs;
    for (const char* bad : {"../secret", "/etc/passwd", "bin-assets/../../x", "a\\b", "", ".."}) {
        EXPECT_TRUE(FileManager::getFile(bad).empty()) << bad;
    }
    EXPECT_EQ(logs.count("Wrong", "asset path refused"), 6u);
    // "..x" is an ordinary file name: only a whole component of two dots climbs, so a plain search
    // for ".." would refuse too much.
    EXPECT_EQ(FileManager::getFile("bin-assets/pc/..x"), app.path() / "bin-assets/pc/..x");
}

// With no client running, a class-level wrapper has no client's state to give: it says so.
TEST(ClassLevelWrappers, UsedWithNoClientTheyNameWhatTheyLackOnWrong) {
    // The test makes sense only with no client context; with one, the wrappers would find their
    // state and log nothing.
    ASSERT_EQ(game::Game::gameContext, nullptr);
    testsupport::LogCapture logs;
    // isGuide() returns something assignable even here, so the write must have somewhere to land;
    // the missing context is reported in the log, not by a crash.
    game::Config::isGuide() = false;
    EXPECT_EQ(logs.count("Wrong", "no client context: game::ConfigState"), 1u);
    // A wrapper that returns a pointer answers null instead, so callers that may run without a
    // client have to check it.
    EXPECT_EQ(game::UIManager::Instance(), nullptr);
    EXPECT_EQ(logs.count("Wrong", "no client context: game::UIManager"), 1u);
}
