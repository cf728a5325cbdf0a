// The launcher on a poor link and beside another launcher: a slow transfer that keeps
// moving installs whatever it takes on the loop's clock, a stalled one fails; a pack cut
// off is asked for again from the byte where it broke; a second launcher on the same
// storage leaves the first's install alone; an old signed manifest served again after a
// reinstall is refused.
#include "UpdateFixture.h"

namespace launcher::test {
namespace {

using End = LauncherRun::End;

// Pack 6 with 40 KB that do not compress, so its transfer takes several chunks.
std::vector<PackBuilder::File> bigPack() {
    auto files = packFiles(6);
    std::string noise(40 * 1024, '\0');
    std::uint32_t x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    files.push_back(file("bin-assets/pc/noise.bin", noise));
    return files;
}

Tree bigTree() {
    Tree t = treeAfter(5, 6);
    for (auto& f : bigPack())
        if (f.name == "bin-assets/pc/noise.bin") t["pc/noise.bin"] = std::string(f.bytes.begin(), f.bytes.end());
    return t;
}

// Turns until `done` or a real-time bound (the server runs on its own thread).
bool turnUntil(LauncherRun& run, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) run.loop.turn();
    return done();
}

TEST(LauncherLink, ASlowLinkThatKeepsMovingInstallsAStalledOneFails) {
    // The client's stall time-out is 5 s and its low speed 1024 bytes/s.
    struct Case {
        const char* what;
        std::size_t chunk;
        std::int64_t pauseMs;
        bool installs;
    } cases[] = {
        {"8 KB every 4 s", 8192, 4000, true},
        {"512 bytes every 4 s: below the low speed", 512, 4000, false},
        {"8 KB every 6 s: a pause over the time-out", 8192, 6000, false},
    };
    for (const auto& c : cases) {
        UpdateFixture f;
        f.installed(5, 5);
        f.makePack(6, bigPack());
        f.publish();
        f.server.pacedName = "asset_6.zip";
        f.server.chunkBytes = c.chunk;
        LauncherRun run(f);
        run.launcher.start();
        auto ended = [&] { return run.launcher.handedOver() || !run.phone.alerts.open.empty(); };
        // The clock stands still until the pack's transfer is under way.
        ASSERT_TRUE(turnUntil(run, [&] { return run.phone.alerts.progress.value_or("").ends_with("正在更新资源"); }));
        for (int step = 0; step < 200 && !ended(); ++step) {
            run.loop.advance(c.pauseMs);
            if (ended()) break;
            const std::size_t before = f.server.sent();
            const double shown = run.phone.alerts.progressValue;
            f.server.allow();
            ASSERT_TRUE(turnUntil(run, [&] {
                return ended() || (f.server.sent() > before && run.phone.alerts.progressValue != shown);
            })) << c.what << " step " << step;
        }
        if (c.installs) {
            ASSERT_TRUE(turnUntil(run, [&] { return run.launcher.handedOver() || !run.phone.alerts.open.empty(); }));
            EXPECT_TRUE(run.launcher.handedOver()) << c.what;
            EXPECT_GT(run.clock.nowMs(), 4 * 5000) << c.what << ": the transfer took longer than a time-out";
            EXPECT_EQ(f.tree(), bigTree()) << c.what;
            EXPECT_EQ(f.stored(), 6) << c.what;
        } else {
            ASSERT_EQ(run.phone.alerts.open.size(), 1u) << c.what;
            EXPECT_EQ(run.phone.alerts.open.front().message, "更新失败（网络错误），请重试") << c.what;
            EXPECT_EQ(f.tree(), treeAfter(5, 5)) << c.what;
            EXPECT_EQ(f.stored(), 5) << c.what;
        }
    }
}

TEST(LauncherLink, APackCutAt60PercentResumesFromThereAndIsCheckedWhole) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6, bigPack());
    f.publish();
    const auto size = std::filesystem::file_size(f.web / "asset_6.zip");
    const std::size_t cut = size * 6 / 10;
    f.server.cutName = "asset_6.zip";
    f.server.cutAt = cut;
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::Alert);
    EXPECT_EQ(run.phone.alerts.open.front().message, "更新失败（网络错误），请重试");
    EXPECT_EQ(f.tree(), treeAfter(5, 5));
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.tree(), bigTree());
    EXPECT_EQ(f.stored(), 6);
    auto ranges = f.server.ranges();
    EXPECT_NE(std::find(ranges.begin(), ranges.end(), "bytes=" + std::to_string(cut) + "-"), ranges.end())
        << "the rest was not asked for from the byte where the transfer broke off";
}

TEST(LauncherLink, ResumedBytesThatMakeAnotherFileAreRefusedAndTheNextTryStartsOver) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6, bigPack());
    f.publish();
    const std::size_t cut = std::filesystem::file_size(f.web / "asset_6.zip") / 2;
    f.server.cutName = "asset_6.zip";
    f.server.cutAt = cut;
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::Alert);
    // The rest served now is of other bytes of the same length: the whole fails its digest.
    auto text = readText(f.web / "asset_6.zip");
    text[cut + 10] ^= 1;
    writeText(f.web / "asset_6.zip", text);
    ASSERT_EQ(run.press("1"), End::Alert);
    EXPECT_EQ(run.phone.alerts.open.front().message, "更新失败（更新文件已损坏），请重试");
    EXPECT_EQ(f.tree(), treeAfter(5, 5));
    text[cut + 10] ^= 1;
    writeText(f.web / "asset_6.zip", text);
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.tree(), bigTree());
    auto ranges = f.server.ranges();
    EXPECT_EQ(ranges.back(), "") << "the try after a refused whole asked for a range again";
}

TEST(LauncherLink, TwoLaunchersOnOneStorageLeaveOneConsistentVersion) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6);
    f.publish();
    auto first = std::make_unique<LauncherRun>(f);
    first->launcher.start();
    const auto staging = f.storage / AssetInstaller::kStagingName;
    ASSERT_TRUE(turnUntil(*first, [&] { return std::filesystem::exists(staging); })) << "no install under way";

    LauncherRun second(f);
    ASSERT_EQ(second.run(), End::Alert);
    EXPECT_EQ(second.phone.alerts.open.front().message, "游戏已在运行中");
    EXPECT_TRUE(std::filesystem::exists(staging)) << "the second launcher touched the first's install";

    ASSERT_TRUE(turnUntil(*first, [&] { return first->launcher.handedOver(); }));
    EXPECT_EQ(f.tree(), treeAfter(5, 6));
    EXPECT_EQ(f.stored(), 6);
    // The game runs in the first one's process: still held.
    ASSERT_EQ(second.press("1"), End::Alert);
    EXPECT_EQ(second.phone.alerts.open.front().message, "游戏已在运行中");
    first.reset();
    ASSERT_EQ(second.press("1"), End::HandedOver);
    EXPECT_EQ(f.tree(), treeAfter(5, 6));
    EXPECT_EQ(f.stored(), 6);
}

TEST(LauncherLink, AnOldManifestServedAgainAfterAReinstallIsRefused) {
    UpdateFixture f;
    f.installed(3, 3);
    f.packagedArchive(3);
    f.makePack(4);
    f.publish();
    const auto old = std::vector<std::string>{readText(f.web / "update.xml"), readText(f.web / "manifest.xml"),
                                              readText(f.web / "manifest.sig")};
    f.makePack(5);
    f.publish();
    const auto current = std::vector<std::string>{readText(f.web / "update.xml"), readText(f.web / "manifest.xml"),
                                                  readText(f.web / "manifest.sig")};
    auto serve = [&](const std::vector<std::string>& files) {
        writeText(f.web / "update.xml", files[0]);
        writeText(f.web / "manifest.xml", files[1]);
        writeText(f.web / "manifest.sig", files[2]);
    };
    {
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::HandedOver);
        EXPECT_EQ(f.tree(), treeAfter(3, 5));
    }
    // A damaged module: "重试" reinstalls the packaged archive, version 3.
    writeText(f.storage / "bin-assets" / "GameMain.so", "module 5 with a patch");
    {
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::Alert);
        ASSERT_EQ(run.press("1"), End::Exited);
        EXPECT_EQ(f.stored(), 3);
    }
    serve(old);
    LauncherRun run(f);
    ASSERT_EQ(run.run(), End::Alert);
    EXPECT_EQ(run.phone.alerts.open.front().message, "更新失败（更新文件已损坏），请重试");
    EXPECT_EQ(f.stored(), 3);
    EXPECT_EQ(f.tree(), treeAfter(3, 3));
    serve(current);
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.tree(), treeAfter(3, 5));
    EXPECT_EQ(f.stored(), 5);
}

}  // namespace
}  // namespace launcher::test
