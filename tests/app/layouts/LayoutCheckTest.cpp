// The layout check: the whole client shows every screen of its registry and every
// pop-up of its catalogue, each built from the asset tree's layouts, and any layout
// report (a missing texture or symbol, a child of the wrong type, a child a view looks
// for under a name the layout does not have, an unknown style) fails it. A new screen's
// layout is checked by being registered; it needs no test of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/PopUpCatalogue.h"
#include "game/shell/ScreenRegistry.h"
#include "game/ui/base/BaseScreen.h"
#include "support/ClientHarness.h"
#include "support/ScopedTempDir.h"
#include "BuildPaths.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

struct CheckResult {
    std::vector<std::string> problems;  // layout reports and views that never came up
    std::size_t screens = 0, popUps = 0;  // how many were built
    std::size_t catalogued = 0;  // screens in the running client's catalogue
};

CheckResult checkLayouts(const fs::path& appDir) {
    CheckResult r;
    testsupport::ClientHarness client(appDir);
    client.runFrames();
    client.startReal();
    if (!client.within(10'000, [&] {
            return client.uim().allReady() && client.activeScreen() && client.activeScreen()->isInitialized();
        })) {
        r.problems.push_back("the client never showed its first screen");
        return r;
    }
    r.catalogued = client.uim().catalogue().rows.size();
    for (const ScreenRegistration& row : client.uim().catalogue().rows) {
        BaseScreen* s = client.uim().ChangeUI(row.id);
        if (!s) {
            r.problems.push_back("screen " + row.id + " was not shown");
            continue;
        }
        if (client.within(3000, [&] { return s->isInitialized(); })) ++r.screens;
        else r.problems.push_back("screen " + row.id + " never built itself");
    }
    for (const PopUpCatalogue::Row& row : PopUpCatalogue::rows()) {
        BaseUI* v = row.show(client.uim());
        if (v && client.within(1000, [&] { return v->isInitialized(); })) ++r.popUps;
        else r.problems.push_back("pop-up " + row.key + " never came up");
        client.uim().popUps().removeAllPopUp();
    }
    for (const auto& l : client.logs.lines)
        if (l.channel == "layout" || (l.channel == "Wrong" && l.text.find("layout") != std::string::npos))
            r.problems.push_back(l.channel + ": " + l.text);
    return r;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(LayoutCheck, EveryRegisteredScreenAndPopUpBuildsFromTheDevelopmentTreeWithoutAReport) {
    const CheckResult r = checkLayouts(DEFAULT_APP_DIR);
    EXPECT_TRUE(r.problems.empty()) << joined(r.problems);
    EXPECT_EQ(r.catalogued, ScreenRegistry::catalogue().rows.size()) << "the client runs on the game's catalogue";
    EXPECT_EQ(r.screens, r.catalogued);
    EXPECT_EQ(r.popUps, PopUpCatalogue::rows().size());
}

// The same check over a copy of the development tree with one fault put in.
TEST(LayoutCheck, AFaultInACopyOfTheTreeFailsTheCheckNamingIt) {
    struct Case {
        const char* what;
        const char* file;  // below bin-assets/pc
        std::string from, to;
        std::string expected;  // part of a reported line
    };
    const std::vector<Case> cases = {
        {"a texture removed from its atlas", "Ui/LoginScreen/login_ui.xml", "<SubTexture name=\"btn_login\"",
         "<SubTexture name=\"btn_gone\"", "texture \"btn_login\" is not loaded"},
        {"a child name misspelt", "Ui/LoginScreen/login.layout.json", "\"name\": \"Btn_login\"",
         "\"name\": \"Btn_logn\"", "symbol \"spr_LoginScreen\": no child \"Btn_login\""},
        {"a symbol misspelt", "FirstLoad/FirstLoad.layout.json", "\"symbol\": \"comp_fendrals_button_no\"",
         "\"symbol\": \"comp_fendrals_button_on\"", "names the missing symbol \"comp_fendrals_button_on\""},
        {"a child of the wrong type", "Ui/LoginScreen/login.layout.json",
         "{\"name\": \"userName\", \"type\": \"component\"", "{\"name\": \"userName\", \"type\": \"sprite\"",
         "is of type \"sprite\" but \"comp_fendrals_input_account\" is a component"},
        {"a step of a looked-up path misspelt", "Ui/LoginScreen/login.layout.json", "\"name\": \"Btn_ok\"",
         "\"name\": \"Btn_k\"", "symbol \"spr_SelectServerScreen\": no child \"screen/server/Btn_ok\""},
        {"a style misspelt", "FirstLoad/FirstLoad.layout.json", "\"format\": \"title\"", "\"format\": \"titel\"",
         "unknown text style \"titel\""},
        {"a child of a clip frame misspelt", "Ui/FightScreen/fight.layout.json", "\"name\": \"load_icon\"",
         "\"name\": \"load_icno\"", "symbol \"spr_slot_stop\": no child \"avatar/load_icon\""},
        {"the shared style sheet misspelt", "Ui/MenuScreen/Menu.layout.json", "\"styleSheet\": \"FirstLoad\"",
         "\"styleSheet\": \"FirstLod\"", "Menu.layout.json: style sheet \"FirstLod\" is not loaded"},
        {"a style of the sheet misspelt", "Ui/IndexScreen/Index.layout.json", "\"format\": \"fight\"",
         "\"format\": \"fihgt\"", "unknown text style \"fihgt\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedTempDir copy;
        fs::copy(fs::path(DEFAULT_APP_DIR) / "bin-assets", copy.path() / "bin-assets", fs::copy_options::recursive);
        const fs::path file = copy.path() / "bin-assets" / "pc" / c.file;
        std::string text = readFile(file);
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
        text.replace(at, c.from.size(), c.to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

        const CheckResult r = checkLayouts(copy.path());
        bool named = false;
        for (const auto& p : r.problems) named = named || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << "expected a line with: " << c.expected << joined(r.problems);
    }
}
