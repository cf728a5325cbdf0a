// A table pack, asset pack or loose file (a layout, atlas or picture) that is truncated or
// corrupt: the player is told the game data is damaged, and the client goes no further on
// the login road without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "game/command/system/StartLoadCommand.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "support/ClientHarness.h"
#include "support/ScopedTempDir.h"

namespace fs = std::filesystem;

namespace {

struct Damage {
    const char* what;
    const char* file;  // below bin-assets/pc
    bool truncate;     // else a run of bytes in the middle is overwritten
    bool firstLoad;    // a file of the first load: the network never starts
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedData : public ::testing::TestWithParam<Damage> {};

// Works in place, so callers pass a file in a temporary copy, not the real assets. A wrong path
// makes file_size throw, which fails the test instead of letting it run on undamaged data.
void damage(const fs::path& file, bool truncate) {
    const auto size = fs::file_size(file);
    if (truncate) {
        fs::resize_file(file, size / 2);
        return;
    }
    // Opening with both in and out keeps the existing contents; out alone would empty the file
    // before the write.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // A 3000-byte file gets bytes 1000 to 1063 overwritten and keeps its length. That needs at
    // least 96 bytes: a shorter file would grow, since a third of it plus 64 runs past its end.
    f.seekp(std::streamoff(size / 3));
    const std::string junk(64, '\xA5');
    f.write(junk.data(), std::streamsize(junk.size()));
}

TEST_P(DamagedData, TheDamagedDataDialogShowsAndTheLoginRoadDoesNotStart) {
    const Damage& d = GetParam();
    // Declared before the client, so it is destroyed after it and the tree outlives the client
    // that was given its path.
    testsupport::ScopedTempDir tree;
    fs::copy(fs::path(DEFAULT_APP_DIR) / "bin-assets", tree.path() / "bin-assets", fs::copy_options::recursive);
    // The damage is done before start(), so the client's load meets it from the outset.
    damage(tree.path() / "bin-assets/pc" / d.file, d.truncate);
    testsupport::ClientHarness client(tree.path());
    client.start();
    client.loop.advance(3000);
    ASSERT_TRUE(client.within(3000, [&] { return !client.prompts().empty(); })) << d.what;
    auto* dialog = client.prompts()[0];
    EXPECT_EQ(dialog->headField()->text(), game::StartLoadCommand::kDamagedHead);
    EXPECT_EQ(dialog->containField()->text(), game::StartLoadCommand::kDamagedText);
    // The dialog may come up before other work has ended, so the screen, toast and prompt-count
    // checks come after this, when a late login screen or a second dialog would show.
    client.settle();
    auto* login = client.active<game::LoginScreen>();
    // Either outcome passes: no login screen is active, or one is but has not been initialised.
    EXPECT_TRUE(!login || !login->isInitialized()) << "the login screen was built without its data";
    // For the login files the count is left unchecked, since the network may already have started
    // by the time their damage is found.
    if (d.firstLoad) {
        EXPECT_EQ(client.quietAccount.connections(), 0);
    }
    EXPECT_TRUE(client.logs.contains("Wrong", "game data damaged"));
    EXPECT_TRUE(client.toasts().empty()) << "the load's failure toast came as well";
    EXPECT_EQ(client.prompts().size(), 1u);
}

// Tests are named by index, so "tables truncated" is 0 and "first-load picture cut in half" is 8;
// inserting a row renumbers those after it. A new row must name a file that exists below
// bin-assets/pc.
INSTANTIATE_TEST_SUITE_P(Packs, DamagedData,
                         ::testing::Values(Damage{"tables truncated", "Bin/csv.cbin", true, true},
                                           Damage{"tables corrupt", "Bin/csv.cbin", false, true},
                                           Damage{"asset pack truncated", "Bin/assets.pack", true, true},
                                           Damage{"asset pack corrupt", "Bin/assets.pack", false, true},
                                           Damage{"first-load layout cut in half", "FirstLoad/FirstLoad.layout.json",
                                                  true, true},
                                           Damage{"login layout cut in half", "Ui/LoginScreen/login.layout.json",
                                                  true, false},
                                           Damage{"login atlas cut in half", "Ui/LoginScreen/login_ui.xml", true,
                                                  false},
                                           Damage{"login picture cut in half", "Ui/LoginScreen/login_ui.png", true,
                                                  false},
                                           Damage{"first-load picture cut in half", "FirstLoad/FirstLoad_ui.png",
                                                  true, true}),
                         [](const auto& info) { return std::to_string(info.index); });

// The pictures of the dialog that tells of damage come from the first-load atlas; with that
// atlas damaged the dialog still draws its panel, title bar and button, as plain shapes.
TEST(DamagedFirstLoadAtlas, TheDamagedDataDialogStillDrawsItsPanelAndButton) {
    testsupport::ScopedTempDir tree;
    fs::copy(fs::path(DEFAULT_APP_DIR) / "bin-assets", tree.path() / "bin-assets", fs::copy_options::recursive);
    damage(tree.path() / "bin-assets/pc/FirstLoad/FirstLoad_ui.png", true);
    testsupport::ClientHarness client(tree.path());
    client.start();
    client.loop.advance(3000);
    ASSERT_TRUE(client.within(3000, [&] { return !client.prompts().empty(); }));
    auto* dialog = client.prompts()[0];
    client.loop.advance(1500);  // faded in
    client.settle();
    struct Part {
        const char* name;
        float width, height;
    };
    for (const Part& p : {Part{"bg", 600, 360}, Part{"headBg", 600, 60}}) {
        auto* shape = dialog->find<rt::Quad>(p.name);
        ASSERT_TRUE(shape) << p.name << " is not drawn without its picture";
        EXPECT_TRUE(shape->visible());
        EXPECT_EQ(shape->quadWidth(), p.width) << p.name;
        EXPECT_EQ(shape->quadHeight(), p.height) << p.name;
        EXPECT_NE(shape->color(), 0x000000u) << p.name << " drawn in the black behind it";
    }
    // Panel first, text over it.
    auto* panel = dialog->find<rt::Quad>("bg");
    // Child indices compare only under one parent, so that is asserted first. The panel needs no
    // null check because the loop above has already asserted that "bg" is found.
    ASSERT_EQ(panel->parent(), dialog->containField()->parent());
    EXPECT_LT(panel->parent()->getChildIndex(panel), panel->parent()->getChildIndex(dialog->containField()));
    auto* yes = dialog->yesBtn();
    ASSERT_TRUE(yes);
    EXPECT_TRUE(yes->visible());
    // The cast gives null both for a missing icon and for one that is not a Quad, so the assertion
    // covers the two cases at once.
    auto* face = dynamic_cast<rt::Quad*>(yes->currentIcon());
    ASSERT_TRUE(face) << "the button has no face without its picture";
    EXPECT_TRUE(face->visible());
    EXPECT_EQ(face->quadWidth(), 160.f);
    EXPECT_NE(face->color(), panel->color()) << "lost in the panel";
    EXPECT_EQ(yes->label(), "确定");
    EXPECT_TRUE(client.logs.contains("layout", "drawn plain"));
}

}  // namespace
