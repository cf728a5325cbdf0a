// The bag, the equipment list and strengthening in a real window against the development
// server, reached by clicks from xdotool only: home's bag button and a box opened; the
// equipment button, a fragment stack composed through the exchange dialog; a piece's
// strengthen button and the automatic run to the player's level. Each step is checked from
// a screenshot. The player is the development server's new player (its bag, fragments and
// pieces) past the first-hero choice. Needs an X display and xdotool: ctest runs it under
// xvfb-run (cmake/equip.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "devserver/DevPlayer.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "support/DevWindow.h"
#include "support/ScopedTempDir.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;

namespace {

// The new player past the first-hero choice, at level 5, with no offline summary to close.
std::string playerFile(const std::string& folder) {
    CsvManager tables;
    tables.init();
    devserver::loadTables(tables, SOURCE_DIR "/assets/bin-assets/pc/Csv");
    devserver::LoginSync p = devserver::newPlayer(tables, "铁匠", 1, 1700000000);
    p.avatar.dwPlayerLevel = 5;
    p.avatar.dwFirstHeroID = devserver::kFirstHeroes[0];
    p.heroes = {devserver::record<SHeroInfoToClient>({devserver::kFirstHeroes[0], 0, 1, 0, 0, 1})};
    p.offlineDrops.clear();
    p.offlineFights = 0;
    const std::string file = folder + "/player.json";
    std::ofstream(file) << p.toJson().dump();
    return file;
}

struct Smith : testsupport::DevWindow {
    explicit Smith(const std::string& player)
        : DevWindow({.shotDirVariable = "EQUIP_SHOT_DIR", .recordedPlayer = true, .playerFile = player}) {}
    // Drawn text in the object's box: some pixel far from the colour at its left edge.
    bool inked(const rt::DisplayObject* o) const {
        if (!o) return false;
        const auto b = o->getBounds(nullptr);
        const auto back = w.client.at(b.x + 1, b.y + b.height / 2);
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(w.client.at(x, y), back) > 60) return true;
        return false;
    }
    void colourAt(const rt::DisplayObject* o, std::uint32_t want, const char* what) {
        ASSERT_NE(o, nullptr) << what;
        const auto b = o->getBounds(nullptr);
        expectColour(what, b.x + 4, b.y + 4, want);
    }
};

}  // namespace

TEST(EquipWindow, NeedsDisplay_BagBoxComposeAndAutomaticStrengtheningByClicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::ScopedTempDir folder;
    Smith t(playerFile(folder.path().string()));
    ASSERT_TRUE(t.ready());
    auto click = [&](rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        t.click(*o);
    };

    // In: login, server, notice, home.
    ASSERT_NO_FATAL_FAILURE(t.toHomeAsRecorded("smith", "pw-window-2"));

    // 1. The bag: boxes first; one box of seven opened.
    ASSERT_TRUE(t.press("Btn_bag"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<BagListScreen>() && !t.active<BagListScreen>()->stacks().empty(); }));
    auto* bag = t.active<BagListScreen>();
    ASSERT_EQ(bag->stacks().front()->dwItemID, 50001);
    t.pumpUntil([&] { return bag->rowView(0) != nullptr; });
    const std::int32_t coins = t.user().AvatarInfo->dwMoney;
    click(bag->rowView(0)->find<rt::DisplayObject>("btn_used"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.user().AvatarInfo->dwMoney > coins && t.user().netMessageCount() == 0; }));
    t.turns(6);
    EXPECT_EQ(bag->stacks().front()->dwNum, 6);
    ASSERT_NO_FATAL_FAILURE(t.shoot("1_bag.png"));
    t.colourAt(bag->rowView(0)->find<rt::DisplayObject>("back"), 0x2c3a50, "a bag row");
    EXPECT_TRUE(t.inked(bag->rowView(0)->find<rt::DisplayObject>("itemname"))) << "no item name drawn";
    EXPECT_TRUE(t.inked(bag->find<rt::DisplayObject>("label_count"))) << "no count drawn";
    ASSERT_NO_FATAL_FAILURE(t.goHome());

    // 2. Strengthening: the first piece's strengthen button, then the automatic run to level 5.
    ASSERT_TRUE(t.press("Btn_equip"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<EquipListScreen>() && t.active<EquipListScreen>()->equipRow(0); }));
    click(t.active<EquipListScreen>()->equipRow(0)->find<rt::DisplayObject>("Btn_qh"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<EquipLevelUpScreen>() && t.active<EquipLevelUpScreen>()->equip; }));
    auto* up = t.active<EquipLevelUpScreen>();
    auto* level = up->find<rt::TextField>("Level");
    ASSERT_EQ(level->text(), "0");
    ASSERT_TRUE(t.press("Btn_auto"));
    ASSERT_TRUE(t.pumpUntil([&] { return level->text() == "5" && t.w.client.engine->stage()->touchable(); }, 400));
    t.turns(30);  // the gain label's tween ends
    EXPECT_EQ(up->equip->sEquipmentInfoToClient->dwLevel, 5);
    ASSERT_NO_FATAL_FAILURE(t.shoot("2_strengthened.png"));
    EXPECT_TRUE(t.inked(level)) << "no level drawn";
    EXPECT_TRUE(t.inked(up->find<rt::DisplayObject>("label_sx1"))) << "no stat drawn";
    EXPECT_TRUE(t.inked(up->find<rt::DisplayObject>("equipname"))) << "no name drawn";
    ASSERT_NO_FATAL_FAILURE(t.goHome());

    // 3. The equipment list's fragment page: the stack made up by universal fragments asks first.
    ASSERT_TRUE(t.press("Btn_equip"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<EquipListScreen>() != nullptr; }));
    auto* list = t.active<EquipListScreen>();
    ASSERT_TRUE(t.press("Btn_equipChip"));
    ASSERT_TRUE(t.pumpUntil([&] { return list->tab() == 1 && list->chipRow(0); }));
    ASSERT_EQ(list->chips().front()->dwBebrisID, 41007);  // 25 of 30 with five universal fragments
    click(list->chipRow(0)->find<rt::DisplayObject>("Btn_hc"));
    YesOrNoDialog* dialog = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] { return (dialog = t.popUp<YesOrNoDialog>()) && dialog->alpha() >= 1; }));
    EXPECT_EQ(dialog->containField()->text(), "碎片不足需要消耗5个万能碎片。");
    ASSERT_NO_FATAL_FAILURE(t.shoot("3_compose_dialog.png"));
    EXPECT_TRUE(t.inked(dialog->containField())) << "no dialog text drawn";
    click(dialog->yesBtn());
    // The server composes the piece: the stack leaves the refilled fragment page.
    EXPECT_TRUE(t.pumpUntil([&] {
        for (const auto& c : list->chips())
            if (c->dwBebrisID == 41007) return false;
        return t.user().netMessageCount() == 0;
    }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("4_composed.png"));
}
#endif  // DEV_CONSOLE
