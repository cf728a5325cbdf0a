/*
 * Checks how packs of files become the installed asset tree. A round runs in a fixed order: the
 * zip is opened, a staging folder is begun, entries are unpacked into it until none remain, and
 * commit puts the result in place under a version. The tests then compare the tree on disk with
 * the expected files, including the `.assetversion` file that holds the version, and call recover
 * to see what a new start would find.
 */
#include <gtest/gtest.h>

#include "LauncherFixture.h"
#include "launcher/AssetInstaller.h"
#include "launcher/PackArchive.h"

namespace launcher {
namespace {

using Tree = std::map<std::string, std::string>;

// Installs a pack of `files` over (or, with `empty`, instead of) the installed tree.
void install(AssetInstaller& installer, const std::vector<PackBuilder::File>& files, int version, bool empty = false) {
    // The ASSERT macros need a void function and return only from this helper, so a test that
    // calls it still runs on after a failed install.
    std::string error;
    // The zip is built inside the installer's own storage folder, but zipOf deletes it again
    // before the archive is opened from the bytes.
    auto archive = PackArchive::open(test::zipOf(installer.storage(), files), "bin-assets", error);
    ASSERT_NE(archive, nullptr) << error;
    ASSERT_TRUE(installer.beginStage(empty, error)) << error;
    while (archive->remaining()) ASSERT_TRUE(archive->unpackNext(installer.staging(), error)) << error;
    ASSERT_TRUE(installer.commit(version, error)) << error;
}

TEST(AssetInstaller, PacksOverlayTheTreeAndMarkItsVersion) {
    test::TempFolder dir;
    AssetInstaller installer(dir.path());
    EXPECT_EQ(installer.recover(), std::nullopt);
    install(installer, {test::file("bin-assets/a", "a6"), test::file("bin-assets/b", "b6")}, 6);
    // `b` is in both packs, `a` only in the older and `c/d` only in the newer, so the expected
    // tree shows a kept, a replaced and an added file.
    install(installer, {test::file("bin-assets/b", "b7"), test::file("bin-assets/c/d", "d7")}, 7);
    EXPECT_EQ(installer.installedVersion(), 7);
    EXPECT_EQ(test::treeOf(installer.tree()),
              (Tree{{".assetversion", "7"}, {"a", "a6"}, {"b", "b7"}, {"c/d", "d7"}}));
    EXPECT_FALSE(std::filesystem::exists(installer.staging()));
    // Staged from nothing: `a`, `b` and `c/d` must all be gone afterwards, not just overlaid.
    install(installer, {test::file("bin-assets/z", "z8")}, 8, true);
    EXPECT_EQ(test::treeOf(installer.tree()), (Tree{{".assetversion", "8"}, {"z", "z8"}}));
}

TEST(AssetInstaller, AStagedFileNeverChangesTheInstalledOneItWasLinkedFrom) {
    test::TempFolder dir;
    AssetInstaller installer(dir.path());
    install(installer, {test::file("bin-assets/a", "a6")}, 6);
    std::string error;
    auto archive = PackArchive::open(test::zipOf(dir.path(), {test::file("bin-assets/a", "a7")}), "bin-assets", error);
    ASSERT_TRUE(installer.beginStage(false, error));
    ASSERT_TRUE(archive->unpackNext(installer.staging(), error)) << error;
    // The staged `a` now holds "a7". If unpacking wrote through a link shared with the installed
    // file, this would read "a7" as well.
    EXPECT_EQ(test::readText(installer.tree() / "a"), "a6");
    // A crash here: the next start throws the staging away and keeps version 6.
    EXPECT_EQ(installer.recover(), 6);
    EXPECT_EQ(test::treeOf(installer.tree()), (Tree{{".assetversion", "6"}, {"a", "a6"}}));
    EXPECT_FALSE(std::filesystem::exists(installer.staging()));
}

TEST(AssetInstaller, RemovingTheTreeLeavesNoPartOfIt) {
    test::TempFolder dir;
    AssetInstaller installer(dir.path());
    install(installer, {test::file("bin-assets/a", "a6")}, 6);
    std::string error;
    ASSERT_TRUE(installer.removeTree(error)) << error;
    EXPECT_FALSE(std::filesystem::exists(installer.tree()));
    EXPECT_EQ(installer.recover(), std::nullopt);
    // Not even a marker or a working folder may stay behind in the storage folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
}  // namespace launcher
