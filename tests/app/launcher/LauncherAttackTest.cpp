// What the update service (or someone between it and the launcher) may send that must not
// be installed: each case leaves the installed tree and the stored version as they were,
// writes nothing outside the storage folder, and ends in an alert with retry and exit.
#include "UpdateFixture.h"

namespace launcher::test {
namespace {

using End = LauncherRun::End;

// An ordinary pack 6 with one more file under the given name. The rest of the pack is as usual, so
// a refusal comes from that name.
std::vector<PackBuilder::File> withEntry(std::string name) {
    auto files = packFiles(6);
    files.push_back(file(std::move(name), "escaped"));
    return files;
}

// Every file below the test's root folder other than the store, the web folder and the tree.
std::vector<std::string> strayFiles(UpdateFixture& f) {
    // Paths are compared relative to the root and with forward slashes. The slash that ends
    // "storage/bin-assets/" matters: files left in "storage/bin-assets.staging" do not match it
    // and are reported. Folders are not, so an empty one left behind goes unnoticed.
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(f.root.path())) {
        auto rel = std::filesystem::relative(e.path(), f.root.path()).generic_string();
        if (!e.is_regular_file() || rel.starts_with("web/") || rel.starts_with("storage/bin-assets/") ||
            rel == "storage/config.json" || rel == "storage/launcher.lock" || rel == "storage/manifest.highest")
            continue;
        out.push_back(rel);
    }
    return out;
}

// Each row gets a fresh storage with version 5 installed and a service spoiled in one way. The run
// must end in the alert with the tree, the stored version and the files around them unchanged.
TEST(LauncherAttack, RefusedUpdatesLeaveTheInstalledVersion) {
    struct Case {
        const char* what;
        std::function<void(UpdateFixture&)> serve;
    };
    // Cuts the file to its first `keep` bytes or, if it is no longer than that, flips the lowest
    // bit of its middle byte. SIZE_MAX therefore means a change that keeps the length, and 100 a
    // short file.
    auto corrupt = [](const std::filesystem::path& p, std::size_t keep) {
        auto text = readText(p);
        if (keep < text.size()) text.resize(keep);
        else text[text.size() / 2] ^= 1;
        std::filesystem::remove(p);
        writeText(p, text);
    };
    // Rows that damage a file do it after publish(), so what was published still describes the
    // undamaged one.
    const std::vector<Case> cases = {
        {"wrong digest", [&](UpdateFixture& f) { f.makePack(6); f.publish(); corrupt(f.web / "asset_6.zip", SIZE_MAX); }},
        {"truncated download", [&](UpdateFixture& f) { f.makePack(6); f.publish(); corrupt(f.web / "asset_6.zip", 100); }},
        {"bad signature", [&](UpdateFixture& f) { f.makePack(6); f.publish(); corrupt(f.web / "manifest.xml", SIZE_MAX); }},
        {"replayed older manifest",
         [&](UpdateFixture& f) {
             // The manifest and signature of version 5 are kept as a matching pair and put back
             // over those of version 6. The signature fits, but update.xml goes on offering 6.
             f.makePack(5);
             f.publish();
             auto older = readText(f.web / "manifest.xml"), sig = readText(f.web / "manifest.sig");
             f.makePack(6);
             f.publish();
             writeText(f.web / "manifest.xml", older);
             writeText(f.web / "manifest.sig", sig);
         }},
        {"update.xml offers more than the manifest",
         [&](UpdateFixture& f) { f.makePack(6); f.publish(); writeText(f.web / "update.xml", "<u version=\"7\"/>"); }},
        {"update.xml asks for a rebuild the manifest does not",
         [&](UpdateFixture& f) {
             // publish() without an argument asks for no rebuild, so the fullAssetVersion written
             // below stands in update.xml alone.
             f.makePack(6);
             f.publish();
             writeText(f.web / "update.xml", "<u version=\"6\" fullAssetVersion=\"6\"/>");
         }},
        {"entry ../x", [&](UpdateFixture& f) { f.makePack(6, withEntry("../x")); f.publish(); }},
        {"entry bin-assets/../../x", [&](UpdateFixture& f) { f.makePack(6, withEntry("bin-assets/../../x")); f.publish(); }},
        {"entry /abs", [&](UpdateFixture& f) { f.makePack(6, withEntry("/abs")); f.publish(); }},
        {"entry a\\..\\b", [&](UpdateFixture& f) { f.makePack(6, withEntry("bin-assets\\..\\..\\b")); f.publish(); }},
        {"entry C:x", [&](UpdateFixture& f) { f.makePack(6, withEntry("C:x")); f.publish(); }},
        {"zip bomb",
         [&](UpdateFixture& f) {
             // The limit is lowered to 1 MiB for this row, and the added file unpacks to 4 MiB of
             // zeros, which exceeds it on its own.
             f.settings.limits.maxTotalBytes = 1u << 20;
             auto files = packFiles(6);
             files.push_back(file("bin-assets/zeros", std::string(4u << 20, '\0')));
             f.makePack(6, files);
             f.publish();
         }},
        {"pack not found", [&](UpdateFixture& f) { f.makePack(6); f.publish(); f.server.failName = "asset_6.zip"; f.server.failStatus = 404; }},
        {"server error", [&](UpdateFixture& f) { f.makePack(6); f.publish(); f.server.failName = "asset_6.zip"; f.server.failStatus = 500; }},
        {"manifest server error", [&](UpdateFixture& f) { f.makePack(6); f.publish(); f.server.failName = "manifest.xml"; }},
        {"update.xml not XML", [&](UpdateFixture& f) { f.makePack(6); f.publish(); writeText(f.web / "update.xml", "<<<"); }},
    };
    for (const auto& c : cases) {
        UpdateFixture f;
        f.installed(5, 5);
        // Comes before the LauncherRun is made, because a row may change the settings as well as
        // the served files.
        c.serve(f);
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::Alert) << c.what;
        // The position in this list is what press() takes: "0" is "退出" and "1" is "重试".
        EXPECT_EQ(run.phone.alerts.open.front().buttons, (std::vector<std::string>{"退出", "重试"})) << c.what;
        EXPECT_EQ(f.stored(), 5) << c.what;
        EXPECT_EQ(f.tree(), treeAfter(5, 5)) << c.what;
        EXPECT_EQ(strayFiles(f), std::vector<std::string>{}) << c.what;
        // No module has been handed over, so the game does not start from the refused update.
        EXPECT_TRUE(run.module.empty()) << c.what;
        ASSERT_EQ(run.press("0"), End::Exited) << c.what;
        // Leaving through the alert gives -1, whereas the restart after a reinstall, in the last
        // test of this file, gives 0.
        EXPECT_EQ(run.launcher.exitCode(), -1) << c.what;
    }
}

// Drives the loop by hand instead of calling run(), so that the test decides when the loop's clock
// moves while the transfer hangs.
TEST(LauncherAttack, AStalledServerEndsInAnAlertOnTheLoopsClock) {
    UpdateFixture f;
    f.installed(5, 5);
    f.makePack(6);
    f.publish();
    f.server.stallName = "asset_6.zip";
    LauncherRun run(f);
    run.launcher.start();
    // A bound in real time, since reaching the stall depends on the server and not on the loop's
    // clock; it keeps a broken run from turning for ever.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!f.server.stalled() && std::chrono::steady_clock::now() < end) run.loop.turn();
    ASSERT_TRUE(f.server.stalled());
    // However long the wait above took in real time, the time-out has not fired, because the
    // loop's clock has not been advanced.
    EXPECT_TRUE(run.phone.alerts.open.empty());
    // One millisecond past 5 seconds; the few turns that follow let the failure travel from the
    // transfer to the alert.
    run.loop.advance(5001);
    for (int i = 0; i < 10 && run.phone.alerts.open.empty(); ++i) run.loop.turn();
    ASSERT_EQ(run.phone.alerts.open.size(), 1u);
    EXPECT_EQ(run.phone.alerts.open.front().buttons, (std::vector<std::string>{"退出", "重试"}));
    EXPECT_EQ(f.stored(), 5);
    EXPECT_EQ(f.tree(), treeAfter(5, 5));
    // "重试" tries again from the update check; the service answers now.
    f.server.stallName.clear();
    ASSERT_EQ(run.press("1"), End::HandedOver);
    EXPECT_EQ(f.tree(), treeAfter(5, 6));
}

}  // namespace
}  // namespace launcher::test

namespace launcher::test {
namespace {

// The module as unpacked is the only one that loads: changed afterwards on disk, it is
// refused with an alert, and "重试" rebuilds the tree from the packaged archive.
TEST(LauncherAttack, AModuleChangedAfterItsInstallIsNotHandedOver) {
    // Each change is made to a module that has just been accepted, so the refusal can be put down
    // to the change.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& module)> change;
    } cases[] = {
        {"bytes changed", [](const std::filesystem::path& m) { writeText(m, "module 5 with a patch"); }},
        {"same size, other bytes", [](const std::filesystem::path& m) { writeText(m, "module 6"); }},
        {"replaced by a link", [](const std::filesystem::path& m) {
             // The link's target holds the text "module 5", so what it reads as is no reason to
             // refuse it; being a link is. The old file has to go first, because create_symlink
             // fails on a path that exists.
             writeText(m.parent_path() / "other.so", "module 5");
             std::filesystem::remove(m);
             std::filesystem::create_symlink("other.so", m);
         }},
        {"record removed", [](const std::filesystem::path& m) {
             // The module itself stays as it was; without the recorded digest there is nothing to
             // compare it with, and it must be refused too.
             std::filesystem::remove(m.parent_path() / AssetInstaller::kModuleDigestName);
         }},
        {"module removed", [](const std::filesystem::path& m) { std::filesystem::remove(m); }},
    };
    for (const auto& c : cases) {
        UpdateFixture f;
        // The tree began as version 3 and was updated to 5, and the packaged archive below is
        // version 3. A reinstall can thus be told from the updated tree.
        f.installed(3, 5);
        f.packagedArchive(3);
        f.makePack(5);
        f.publish();
        {
            // Shows that the same storage starts normally before the change. The inner block ends
            // this launcher first, since one still alive would hold the storage against the next.
            LauncherRun untouched(f);
            ASSERT_EQ(untouched.run(), End::HandedOver) << c.what;
        }
        c.change(f.storage / "bin-assets" / "GameMain.so");
        LauncherRun run(f);
        ASSERT_EQ(run.run(), End::Alert) << c.what;
        EXPECT_TRUE(run.module.empty()) << c.what;
        EXPECT_EQ(run.phone.alerts.open.front().buttons, (std::vector<std::string>{"退出", "重试"})) << c.what;
        // Retried: the packaged archive is unpacked again and the app restarts.
        ASSERT_EQ(run.press("1"), End::Exited) << c.what;
        EXPECT_EQ(run.launcher.exitCode(), 0) << c.what;
        // The retry goes back to the packaged version 3 in both tree and stored number; the update
        // to 5 is left for the next start.
        EXPECT_EQ(f.tree(), treeAfter(3, 3)) << c.what;
        EXPECT_EQ(f.stored(), 3) << c.what;
    }
}

}  // namespace
}  // namespace launcher::test
