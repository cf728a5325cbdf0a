/*
 * Checks what an asset archive accepts and how it unpacks. Names, sizes and entry counts are
 * judged when the archive is opened, and a refusal gives a null archive with an error text, so
 * nothing has been written by then. An accepted archive is unpacked one entry per call into a
 * folder, with the root name stripped from each path.
 */
#include <gtest/gtest.h>

#include "LauncherFixture.h"
#include "launcher/PackArchive.h"

namespace launcher {
namespace {

TEST(PackArchive, EntryNamesThatLeaveTheirRootAreRefused) {
    // The refused names cover parent and current folder parts, absolute paths, backslashes, a
    // drive letter, an empty path part and a control character. A trailing slash is fine, as it
    // marks a folder.
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"bin-assets/pc/a.png", true}, {"bin-assets/pc/", true},   {"../x", false},         {"/abs", false},
        {"a\\..\\b", false},           {"C:x", false},             {"bin-assets/../x", false}, {"a/./b", false},
        {"a//b", false},               {"", false},                {"a/\x01", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PackArchive::isSafeEntryName(c.name), c.safe) << c.name;
}

TEST(PackArchive, OneBadEntryRefusesTheWholeArchiveBeforeAnythingIsWritten) {
    test::TempFolder dir;
    // `other/x` is harmless as a path but lies outside the expected root, and a plain file called
    // `bin-assets` would take the place of the root itself.
    for (const char* bad : {"../x", "/abs", "a\\..\\b", "C:x", "bin-assets/../../x", "other/x", "bin-assets"}) {
        // The good entry comes first, so an archive that is merely read up to the bad one would
        // not pass.
        auto bytes = test::zipOf(dir.path(), {test::file("bin-assets/ok.txt", "ok"), test::file(bad, "bad")});
        std::string error;
        EXPECT_EQ(PackArchive::open(bytes, "bin-assets", error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    EXPECT_EQ(PackArchive::open(test::bytesOf("PK\x03\x04 truncated"), "bin-assets", error), nullptr);
    // zipOf removes its own file, so anything found here would have been written by open.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(PackArchive, ArchivesOverTheSizeCapsAreRefused) {
    test::TempFolder dir;
    // Zeros deflate to almost nothing: the declared size is what counts.
    std::string big(2u << 20, '\0');
    auto bomb = test::zipOf(dir.path(), {test::file("bin-assets/zeros", big)});
    // The compressed size is far below each cap, so the refusal can't come from the number of
    // bytes handed in.
    EXPECT_LT(bomb.size(), 64u << 10);
    PackArchive::Limits limits;
    limits.maxEntryBytes = 1u << 20;
    std::string error;
    EXPECT_EQ(PackArchive::open(bomb, "bin-assets", limits, error), nullptr);

    // Each entry has 600 KiB and passes the 1 MiB entry cap still set above; together they make
    // 1200 KiB, over the 1024 KiB total.
    auto many = test::zipOf(dir.path(), {test::file("bin-assets/a", std::string(600u << 10, 'a')),
                                         test::file("bin-assets/b", std::string(600u << 10, 'b'))});
    limits.maxTotalBytes = 1u << 20;
    EXPECT_EQ(PackArchive::open(many, "bin-assets", limits, error), nullptr);
    // Back to the defaults, so that only the entry count, two against one, can cause the refusal.
    limits = {};
    limits.maxEntries = 1;
    EXPECT_EQ(PackArchive::open(many, "bin-assets", limits, error), nullptr);
}

TEST(PackArchive, UnpacksFromTheEndWithFoldersAfterTheirFiles) {
    test::TempFolder dir;
    auto bytes = test::zipOf(dir.path(), {{"bin-assets/", {}, true},
                                          {"bin-assets/pc/", {}, true},
                                          test::file("bin-assets/pc/Csv/t.csv", "1,2"),
                                          test::file("bin-assets/top.txt", "top")});
    std::string error;
    auto archive = PackArchive::open(bytes, "bin-assets", error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->entryCount(), 4u);
    auto root = dir.path() / "out";
    std::filesystem::create_directories(root);
    // An older file at the target must be replaced, not kept or reported as an error.
    test::writeText(root / "top.txt", "old");
    while (archive->remaining() > 0) ASSERT_TRUE(archive->unpackNext(root, error)) << error;
    EXPECT_EQ(test::treeOf(root), (std::map<std::string, std::string>{{"pc/Csv/t.csv", "1,2"}, {"top.txt", "top"}}));
    // With nothing remaining, a further call fails instead of repeating an entry.
    EXPECT_FALSE(archive->unpackNext(root, error));
}

}  // namespace
}  // namespace launcher
