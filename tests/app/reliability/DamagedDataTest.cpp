// A table pack or asset pack that is truncated or corrupt: the player is told the game
// data is damaged, and the client does not go on to the login road without its tables.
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
    const char* file;  // below bin-assets/pc/Bin
    bool truncate;     // else a run of bytes in the middle is overwritten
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
    damage(tree.path() / "bin-assets/pc/Bin" / d.file, d.truncate);
    testsupport::ClientHarness client(tree.path());
    client.start();
    client.loop.advance(3000);
    ASSERT_TRUE(client.within(3000, [&] { return !client.prompts().empty(); })) << d.what;
    auto* dialog = client.prompts()[0];
    EXPECT_EQ(dialog->headField()->text(), game::StartLoadCommand::kDamagedHead);
    EXPECT_EQ(dialog->containField()->text(), game::StartLoadCommand::kDamagedText);
    client.settle();
    EXPECT_EQ(client.active<game::LoginScreen>(), nullptr);
    EXPECT_EQ(client.quietAccount.connections(), 0);
    EXPECT_TRUE(client.logs.contains("Wrong", "game data damaged"));
}

INSTANTIATE_TEST_SUITE_P(Packs, DamagedData,
                         ::testing::Values(Damage{"tables truncated", "csv.cbin", true},
                                           Damage{"tables corrupt", "csv.cbin", false},
                                           Damage{"asset pack truncated", "assets.pack", true},
                                           Damage{"asset pack corrupt", "assets.pack", false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
