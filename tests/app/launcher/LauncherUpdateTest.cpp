// The launcher's version decisions and its pack loop against the development server's
// update service on 127.0.0.1, each case over a fresh store and storage folder.
#include "UpdateFixture.h"

namespace launcher::test {
namespace {

using End = LauncherRun::End;

// The web folder holds packs 1 to `offered`, so the launcher has to pick the range itself. Stored
// 5 and offered 8 fetch 6, 7 and 8. Full version 7 over stored 5 starts the loop with 6 stored, so
// the first pack asked for is 7. A full version of 5 changes nothing. With 5 or 4 offered the loop
// does not turn and the installed tree stays.
TEST(LauncherUpdate, VersionDecisionsFetchThePacksInOrderAndStoreEachOne) {
    struct Case {
        const char* what;
        int installedFrom, stored, offered, full;
        std::vector<std::string> packs;
        // One entry longer than `packs` where packs are fetched: the step also comes after the
        // last pack, when 8 is already stored.
        std::vector<std::int64_t> versionsAtPackLoop;  // stored "version" each time the loop turns
        // First pack whose files are expected in the final tree. It is 7 after the newer full
        // version, because v5.txt of the old tree must be gone by then.
        int treeFrom;
    } cases[] = {
        {"three packs", 5, 5, 8, 0, {"asset_6.zip", "asset_7.zip", "asset_8.zip"}, {5, 6, 7, 8}, 5},
        {"newer full version", 5, 5, 8, 7, {"asset_7.zip", "asset_8.zip"}, {6, 7, 8}, 7},
        {"full version already had", 5, 5, 8, 5, {"asset_6.zip", "asset_7.zip", "asset_8.zip"}, {5, 6, 7, 8}, 5},
        {"equal", 5, 5, 5, 0, {}, {}, 5},
        {"lower", 5, 5, 4, 0, {}, {}, 5},
    };
    for (const auto& c : cases) {
        UpdateFixture f;
        f.installed(c.installedFrom, c.stored);
        for (int n = 1; n <= c.offered; ++n) f.makePack(n);
        f.publish(c.full);
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::HandedOver) << c.what;
        EXPECT_EQ(f.server.packsAsked(), c.packs) << c.what;
        EXPECT_EQ(run.versionsAtPackLoop, c.versionsAtPackLoop) << c.what;
        const int final = std::max(c.stored, c.offered);
        EXPECT_EQ(f.stored(), final) << c.what;
        // Compares the whole tree, so a leftover file fails the case just as a missing one does.
        EXPECT_EQ(f.tree(), treeAfter(c.treeFrom, final)) << c.what;
        EXPECT_EQ(run.module, f.storage / "bin-assets" / "GameMain.so") << c.what;
        EXPECT_FALSE(run.phone.alerts.progress) << c.what << ": the dialog stays after the hand-over";
    }
}

TEST(LauncherUpdate, AnUpdateStoppedAfterAPackResumesAtTheNext) {
    UpdateFixture f;
    f.installed(5, 5);
    for (int n = 6; n <= 8; ++n) f.makePack(n);
    f.publish();
    {
        // Stops at the loop step that follows pack 6: its version is stored and pack 7 is not yet
        // asked for. The block destroys this run before the second one opens the same store.
        LauncherRun first(f, [&](const std::string& step) { return step == "loadOneAsset" && f.stored() == 6; });
        ASSERT_EQ(first.run(), End::Stopped);
    }
    EXPECT_EQ(f.tree(), treeAfter(5, 6));
    LauncherRun second(f);
    ASSERT_EQ(second.run(), End::HandedOver);
    // The server lives in the fixture and logs both runs, so pack 6 appearing once proves that the
    // second run did not fetch it again.
    EXPECT_EQ(f.server.packsAsked(), (std::vector<std::string>{"asset_6.zip", "asset_7.zip", "asset_8.zip"}));
    EXPECT_EQ(f.tree(), treeAfter(5, 8));
}

TEST(LauncherUpdate, FirstRunsAndANewerBuild) {
    // First run with the packaged archive: stored 3, unpacked, then exit and restart; the
    // next start goes to the update check (offering nothing newer) and hands over.
    {
        UpdateFixture f;
        f.packagedArchive(3);
        f.makePack(3);
        f.publish();
        LauncherRun first(f);
        ASSERT_EQ(first.run(), End::Exited);
        EXPECT_EQ(first.launcher.exitCode(), 0);
        EXPECT_NE(std::find(first.phone.device.calls.begin(), first.phone.device.calls.end(), "restart"),
                  first.phone.device.calls.end());
        EXPECT_EQ(f.stored(), 3);
        EXPECT_EQ(rt::KeyValueStore(f.storage, "config").getBool("MoveAsset"), true);
        EXPECT_EQ(f.tree(), treeAfter(3, 3));
        // The first start ends before the update check, so the list compared after the second
        // start holds requests of that start alone.
        EXPECT_TRUE(f.server.asked().empty());
        LauncherRun second(f);
        ASSERT_EQ(second.run(), End::HandedOver);
        EXPECT_EQ(f.server.asked(), (std::vector<std::string>{"update.xml"}));
    }
    // Without it: version 0, "MoveAsset" true and the update check in the same start.
    {
        UpdateFixture f;
        f.makePack(1);
        f.makePack(2);
        f.publish();
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::HandedOver);
        EXPECT_EQ(f.server.packsAsked(), (std::vector<std::string>{"asset_1.zip", "asset_2.zip"}));
        EXPECT_EQ(f.stored(), 2);
        EXPECT_EQ(f.tree(), treeAfter(1, 2));
    }
    // A build with built-in version 4 over stored 3: the old tree goes, the archive is
    // unpacked and the app restarts once; the next start unpacks nothing.
    {
        UpdateFixture f;
        f.installed(3, 3);
        // A file that is in no pack: the exact tree comparison below passes only if it was
        // removed, not if the archive was merely unpacked over it.
        writeText(f.storage / "bin-assets" / "stale.txt", "old build");
        f.settings.version = 4;
        f.packagedArchive(4);
        f.makePack(4);
        f.publish();
        LauncherRun first(f);
        ASSERT_EQ(first.run(), End::Exited);
        EXPECT_EQ(f.stored(), 4);
        EXPECT_EQ(f.tree(), treeAfter(4, 4));
        LauncherRun second(f);
        ASSERT_EQ(second.run(), End::HandedOver);
        EXPECT_EQ(f.tree(), treeAfter(4, 4));
        EXPECT_EQ(f.server.asked(), (std::vector<std::string>{"update.xml"}));
    }
}

TEST(LauncherUpdate, ProgressDialogCountsThePacksOfThisUpdate) {
    UpdateFixture f;
    f.installed(5, 5);
    // Random bytes hardly compress, so pack 6 stays large and its download gives the dialog time
    // to show a count. The fixed seed makes the same bytes on each run.
    std::string noise(300000, '\0');
    std::mt19937 random(7);
    for (auto& c : noise) c = static_cast<char>(random());
    f.makePack(6, {file("bin-assets/GameMain.so", "m"), file("bin-assets/big.bin", noise)});
    f.makePack(7, {file("bin-assets/GameMain.so", "m7")});
    f.publish();
    LauncherRun run(f);
    std::vector<std::string> texts;
    // Records a text when it differs from the one before. `progress` is empty while no dialog is
    // up, so it is tested before it is read.
    auto seen = run.phone.alerts.changed.add([&] {
        if (run.phone.alerts.progress && (texts.empty() || texts.back() != *run.phone.alerts.progress))
            texts.push_back(*run.phone.alerts.progress);
    });
    ASSERT_EQ(run.run(), End::HandedOver);
    auto has = [&](const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(), [&](auto& t) { return t.find(prefix) != std::string::npos; });
    };
    // Stored 5 and offered 7 make two packs, so pack 6 counts as 1 of 2 and pack 7 as 2 of 2,
    // whatever their version numbers.
    EXPECT_TRUE(has("正在更新(1/2):")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has("正在更新(2/2):")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has("程序正在安装请稍后。（不消耗流量）"));
}

TEST(LauncherUpdate, NotOnWifiAsksFirstAndExitEndsWithMinusOne) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6);
    f.publish();
    f.settings.connectionType = "MOBILE";
    {
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::Alert);
        EXPECT_EQ(run.phone.alerts.open.front().message, "当前不是WIFI环境，是否继续更新？");
        EXPECT_EQ(run.phone.alerts.open.front().buttons, (std::vector<std::string>{"退出", "继续"}));
        // The index is the button's place in the list above: "0" is 退出 and "1" is 继续. Quitting
        // stores nothing, so the next run is asked again.
        ASSERT_EQ(run.press("0"), End::Exited);
        EXPECT_EQ(run.launcher.exitCode(), -1);
        EXPECT_EQ(f.stored(), 5);
    }
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::Alert);
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.stored(), 6);
}

TEST(LauncherUpdate, NoUpdateServiceShowsTheNetworkAlertUntilItAnswers) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6);
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::Alert);  // no update.xml yet
    EXPECT_EQ(run.phone.alerts.open.front().message, "当前无法连接网络，请检查网络连接？");
    EXPECT_EQ(run.phone.alerts.open.front().title, "Vendaril");
    // The service starts to answer while the alert is still open, so button "1" repeats the check
    // within the same run.
    f.publish();
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.stored(), 6);
}

}  // namespace
}  // namespace launcher::test

namespace launcher::test {
namespace {

// Push registration goes to the update bridge at every start; with a store platform the
// version decision waits for the SDK's ready, which reads "initsdk" false before it.
TEST(LauncherUpdate, RegistersForPushAndWaitsForTheStoreSdk) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(5);
    f.publish();
    f.settings.usePlatform = true;
    LauncherRun run(f);
    // Starts from true, so that reading false later proves the launcher reset it.
    run.config.set("initsdk", true);
    // Not through run(), which would turn the loop for 20 seconds and return Hung, since nothing
    // ends this start before the SDK is ready.
    run.launcher.start();
    for (int i = 0; i < 20; ++i) run.loop.turn();
    EXPECT_EQ(run.phone.extensions.callTexts(Launcher::kUpdateBridge), (std::vector<std::string>{"vrx_pushService(1)"}));
    EXPECT_EQ(run.phone.extensions.created(Launcher::kUpdateBridge), (std::vector<std::string>{Launcher::kUpdateContext}));
    EXPECT_EQ(run.config.getBool("initsdk"), false);
    EXPECT_TRUE(f.server.asked().empty()) << "the update check ran before the SDK was ready";
    ASSERT_TRUE(run.sdkReady);
    run.sdkReady();
    // run() would call start() a second time, so the loop is turned here with the same limit.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!run.launcher.handedOver() && std::chrono::steady_clock::now() < end) run.loop.turn();
    EXPECT_TRUE(run.launcher.handedOver());
    EXPECT_EQ(f.server.asked(), (std::vector<std::string>{"update.xml"}));
}

}  // namespace
}  // namespace launcher::test

namespace launcher::test {
namespace {

// A pack without the module keeps the installed one and its record: the next hand-over
// loads the module of the earlier pack.
TEST(LauncherUpdate, APackWithoutTheModuleKeepsTheInstalledOne) {
    UpdateFixture f;
    f.installed(5, 5);
    for (int n = 1; n <= 5; ++n) f.makePack(n);
    f.makePack(6, {{"bin-assets/", {}, true}, file("bin-assets/pc/v6.txt", "6")});
    f.publish();
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::HandedOver);
    EXPECT_EQ(run.module, f.storage / "bin-assets" / "GameMain.so");
    // GameMain.so, .moduledigest and common.txt stay those of pack 5, since pack 6 holds none of
    // them; v6.txt is added and .assetversion moves to 6.
    auto expected = treeAfter(5, 5);
    expected["pc/v6.txt"] = "6";
    expected[".assetversion"] = "6";
    EXPECT_EQ(f.tree(), expected);
}

}  // namespace
}  // namespace launcher::test
