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

void damage(const fs::path& file, bool truncate) {
    const auto size = fs::file_size(file);
    if (truncate) {
        fs::resize_file(file, size / 2);
        return;
    }
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(size / 3));
    const std::string junk(64, '\xA5');
    f.write(junk.data(), std::streamsize(junk.size()));
}

TEST_P(DamagedData, TheDamagedDataDialogShowsAndTheLoginRoadDoesNotStart) {
    const Damage& d = GetParam();
    testsupport::ScopedTempDir tree;
    fs::copy(fs::path(DEFAULT_APP_DIR) / "bin-assets", tree.path() / "bin-assets", fs::copy_options::recursive);
    damage(tree.path() / "bin-assets/pc" / d.file, d.truncate);
    testsupport::ClientHarness client(tree.path());
    client.start();
    client.loop.advance(3000);
    ASSERT_TRUE(client.within(3000, [&] { return !client.prompts().empty(); })) << d.what;
    auto* dialog = client.prompts()[0];
    EXPECT_EQ(dialog->headField()->text(), game::StartLoadCommand::kDamagedHead);
    EXPECT_EQ(dialog->containField()->text(), game::StartLoadCommand::kDamagedText);
    client.settle();
    auto* login = client.active<game::LoginScreen>();
    EXPECT_TRUE(!login || !login->isInitialized()) << "the login screen was built without its data";
    if (d.firstLoad) {
        EXPECT_EQ(client.quietAccount.connections(), 0);
    }
    EXPECT_TRUE(client.logs.contains("Wrong", "game data damaged"));
    EXPECT_TRUE(client.toasts().empty()) << "the load's failure toast came as well";
    EXPECT_EQ(client.prompts().size(), 1u);
}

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
                                                  false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
