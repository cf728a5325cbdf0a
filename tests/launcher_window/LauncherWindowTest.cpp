// The launcher program's window from the first start to the game: the build's packaged
// archive (development tree and game module) is installed and the program restarts; the
// next start installs two signed packs from the update service on 127.0.0.1 with the
// progress dialog up, then loads the game module from the installed tree, and the game's
// login screen shows in the same window. A program of its own, without the game library,
// so the only game in the process is the module that the launcher loads. Run under
// xvfb-run (cmake/launcher.cmake); pictures are kept where LAUNCHER_SHOTS names.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>

#include "BuildPaths.h"
#include "LauncherApp.h"
#include "LauncherView.h"
#include "app/launcher/UpdateFixture.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/SdlWindow.h"
#include "support/LogCapture.h"
#include "support/WindowShot.h"

namespace launcher::test {
namespace {

constexpr std::uint32_t kBackground = 0x1c2a44, kDialog = 0xf2f2f2, kLoginBackground = 0x182030;

struct Start {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    LauncherApp app;
    testsupport::WindowShot shot;

    Start(const std::filesystem::path& storage, LauncherSettings settings)
        : app(loop, rt::AppDirectories{DEFAULT_APP_DIR, storage}, unhurried(std::move(settings))),
          shot(storage.parent_path()) {}
    // The clock runs 20 ms a turn whatever real time passes, so the stall time-out would
    // count the web server's real delays on a busy machine hundreds of times over.
    static LauncherSettings unhurried(LauncherSettings s) {
        s.httpTimeoutMs = 24 * 3600 * 1000;
        return s;
    }

    bool open() {
        if (!app.open()) return false;
        shot.attach(app.window(), app.engine(), app.platform());
        app.start();
        return true;
    }
    // Turns the loop, 20 ms of its clock a turn, until `done` or two minutes have passed
    // (the transfers and the unpacking take real time, whatever the clock says).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < end) {
            app.platform().poll();
            loop.advance(20);
        }
        return done();
    }
};

TEST(LauncherWindow, NeedsDisplay_InstallsTwoPacksWithTheDialogUpThenRunsTheGameModule) {
    TempFolder root;
    const auto storage = root.path() / "storage", web = root.path() / "web" / kChannel;
    std::filesystem::create_directories(storage);
    std::filesystem::create_directories(web);
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(DEFAULT_APP_DIR) / "asset.zip"))
        << "the build packages asset.zip beside the development tree";

    // Pack 4 adds a note; pack 5 replaces the module with the build's own (a verified pack
    // may carry the game).
    std::string error;
    auto module = rt::AtomicFile::read(std::filesystem::path(DEFAULT_APP_DIR).parent_path() / "GameMain.so",
                                       UpdateManifest::kMaxPackBytes, error);
    ASSERT_TRUE(module) << error;
    ASSERT_TRUE(PackBuilder::writeZip(web / "asset_4.zip",
                                      {{"bin-assets/", {}, true}, file("bin-assets/pc/update-note.txt", "pack 4")},
                                      error))
        << error;
    ASSERT_TRUE(PackBuilder::writeZip(web / "asset_5.zip",
                                      {{"bin-assets/", {}, true},
                                       file("bin-assets/pc/update-note.txt", "pack 5"),
                                       {"bin-assets/GameMain.so", std::move(*module), false}},
                                      error))
        << error;
    ASSERT_TRUE(PackBuilder::publish(web, testSeed(), 0, error)) << error;
    UpdateWeb server(root.path() / "web");

    LauncherSettings settings;
    settings.apache = "http://127.0.0.1:" + std::to_string(server.port()) + "/lunor/client/";
    settings.updateKey = *rt::Digest::publicKeyOf(testSeed());
    settings.port = 9;  // no account server: the login screen shows without one
    settings.limits.maxEntryBytes = 1ull << 30;
    settings.limits.maxTotalBytes = 2ull << 30;
    settings.maxPackBytes = UpdateManifest::kMaxPackBytes;

    {
        Start first(storage, settings);
        if (!first.open()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(first.pumpUntil([&] { return first.loop.quitting(); }));
        EXPECT_TRUE(first.app.restartWanted());
        EXPECT_EQ(first.app.exitCode(), 0);
        EXPECT_TRUE(server.asked().empty());
    }
    EXPECT_EQ(rt::KeyValueStore(storage, "config").getInt("version"), 3);

    Start second(storage, settings);
    ASSERT_TRUE(second.open());
    auto updating = [&] {
        auto m = second.app.view().progressMessage();
        return m && m->starts_with("正在更新(2/2):");
    };
    ASSERT_TRUE(second.pumpUntil(updating)) << "no progress of the second pack";
    ASSERT_NO_FATAL_FAILURE(second.shot.shootAndCheck("launcher_update.png", "LAUNCHER_SHOTS",
                                                      {{"background", 360, 300, kBackground},
                                                       {"progress dialog", 70, 550, kDialog}}));

    ASSERT_TRUE(second.pumpUntil([&] { return second.app.gameReached() == "login"; })) << "the game never showed its login";
    EXPECT_TRUE(second.app.gameRunning());
    EXPECT_EQ(server.packsAsked(), (std::vector<std::string>{"asset_4.zip", "asset_5.zip"}));
    ASSERT_NO_FATAL_FAILURE(second.shot.shootAndCheck("launcher_game_login.png", "LAUNCHER_SHOTS",
                                                      {{"the game's login screen", 360, 300, kLoginBackground}}));
    EXPECT_GT(testsupport::channelDiff(second.shot.at(70, 550), kDialog), 12) << "the dialog stayed over the game";
    EXPECT_EQ(rt::KeyValueStore(storage, "config").getInt("version"), 5);
    EXPECT_EQ(readText(storage / "bin-assets" / "pc" / "update-note.txt"), "pack 5");
    EXPECT_EQ(second.app.extensions().callTexts(Launcher::kUpdateBridge), (std::vector<std::string>{"vrx_pushService(1)"}));
}

// The launcher program writes its log file from its start: after a refused pack the alert
// names the kind of failure and the file holds the reason, each line stamped as written.
TEST(LauncherWindow, ARefusedPackLeavesItsReasonInTheLogFile) {
    TempFolder root;
    const auto storage = root.path() / "storage", web = root.path() / "web" / kChannel;
    std::filesystem::create_directories(web);
    std::string error;
    ASSERT_TRUE(PackBuilder::writeZip(web / "asset_4.zip", packFiles(4), error)) << error;
    ASSERT_TRUE(PackBuilder::publish(web, testSeed(), 0, error)) << error;
    auto pack = readText(web / "asset_4.zip");
    pack[pack.size() / 2] ^= 1;
    writeText(web / "asset_4.zip", pack);
    UpdateWeb server(root.path() / "web");
    {
        rt::KeyValueStore config(storage, "config");
        config.set("version", std::int64_t(3));
        config.set("MoveAsset", true);
    }
    LauncherSettings settings;
    settings.apache = "http://127.0.0.1:" + std::to_string(server.port()) + "/lunor/client/";
    settings.updateKey = *rt::Digest::publicKeyOf(testSeed());

    Start start(storage, settings);
    if (!start.open()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(start.pumpUntil([&] { return start.app.view().alertMessage().has_value(); }));
    EXPECT_EQ(start.app.view().alertMessage(), "更新失败（更新文件已损坏），请重试");
    start.loop.advance(20);  // the file is handed to the console's writer at the end of the loop's turn
    ASSERT_NE(rt::Console::instance(), nullptr);
    rt::Console::instance()->awaitWrites();
    const std::string log = readText(storage / "console.log");
    const auto at = log.find("update failed (damaged update): pack 4 has the wrong digest");
    ASSERT_NE(at, std::string::npos) << log;
    const auto lineStart = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(today, sizeof today, "%Y-%m-%d ", &tm);
    EXPECT_EQ(log.substr(lineStart, 11), today) << "the line is not stamped with the time it was written";
}

}  // namespace
}  // namespace launcher::test

namespace launcher::test {
namespace {

// The dialogs drawn from the launcher's layout, on a stage without a window: the alert's
// texts and buttons, a tap on a button answering with its index on a later turn.
TEST(LauncherView, AlertsAndProgressFromTheLayout) {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    auto stage = std::make_shared<rt::Stage>(720.0f, 1280.0f);
    testsupport::LogCapture log;
    LauncherView view(DEFAULT_APP_DIR, *stage, loop);
    EXPECT_EQ(log.count("layout"), 0u) << "the launcher's layout has a missing symbol or texture";
    EXPECT_EQ(log.count("Wrong"), 0u);
    auto* layer = dynamic_cast<rt::Sprite*>(stage->getChildByName("launcher_display"));
    ASSERT_NE(layer, nullptr);

    view.showProgress("", "正在更新资源");
    view.setProgress(150, 200);
    EXPECT_EQ(view.progressMessage(), "正在更新资源");
    EXPECT_DOUBLE_EQ(view.progressShare(), 0.75);
    view.hideProgress();
    EXPECT_FALSE(view.progressMessage());

    std::vector<std::string> answers;
    view.show("当前无法连接网络，请检查网络连接？", "Vendaril", {"退出", "重试"},
              [&](const std::string& index) { answers.push_back(index); });
    view.show("second", "Vendaril", {"退出"}, [&](const std::string& index) { answers.push_back("2:" + index); });
    EXPECT_EQ(view.alertMessage(), "当前无法连接网络，请检查网络连接？");
    // The layout places "alert_button_1" at (362, 748), 296 by 80.
    stage->processTouch(0, rt::TouchPhase::Began, 500, 780);
    stage->processTouch(0, rt::TouchPhase::Ended, 500, 780);
    EXPECT_TRUE(answers.empty()) << "answered inside the tap";
    loop.turn();
    EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
    EXPECT_EQ(view.alertMessage(), "second");
    // One button: the second place is not shown and a tap there answers nothing.
    stage->processTouch(1, rt::TouchPhase::Began, 500, 780);
    stage->processTouch(1, rt::TouchPhase::Ended, 500, 780);
    loop.turn();
    EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
    stage->processTouch(2, rt::TouchPhase::Began, 200, 780);
    stage->processTouch(2, rt::TouchPhase::Ended, 200, 780);
    loop.turn();
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "2:0"}));
    EXPECT_FALSE(view.alertMessage());
}

}  // namespace
}  // namespace launcher::test
