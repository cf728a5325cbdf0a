// The challenge hub, the chapter choice and a purchase in a real window, reached as a
// person reaches them: the development server, clicks and typing from xdotool from the
// login on; the menu's "Btn_Zhengba" to the hub, the battle screen's "Btn_worldmap" to the
// chapters, and the chapter screen's buy button to a boss-fight purchase confirmed with
// "确定". Each step is checked from a screenshot. Needs an X display and xdotool: ctest runs
// it under xvfb-run (cmake/challenge.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/command/system/BuySysCommand.h"
#include "game/manager/UIManager.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "support/DevWindow.h"

#ifdef DEV_CONSOLE
using namespace game;

namespace {

// Placeholder texture colours of the development atlases.
constexpr std::uint32_t kExploreTile = 0x2f7a5a, kArenaTile = 0x8a3a3a, kLockedTile = 0x3a3e46;
constexpr std::uint32_t kChapterScene = 0x3a6a3a, kLockedChapter = 0x30343c;

struct Hub : testsupport::DevWindow {
    // The recorded player: level 12, VIP 1, 520 diamonds.
    Hub() : DevWindow({.shotDirVariable = "CHALLENGE_SHOT_DIR", .recordedPlayer = true}) {}
};

}  // namespace

TEST(ChallengeWindow, NeedsDisplay_TheMenuLeadsToTheHubTheBattleToTheChaptersAndABossFightIsBought) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Hub t;
    ASSERT_TRUE(t.ready());
    auto menu = [&] { return static_cast<rt::DisplayObject*>(t.ui().getMainActive()); };

    // Login, server choice, notice: home.
    ASSERT_NO_FATAL_FAILURE(t.toHomeAsRecorded("hubber", "pw-hub-1"));

    // 1. The menu's "Btn_Zhengba": the hub, its open tiles with their tries.
    ASSERT_TRUE(t.tap(menu, "Btn_Zhengba"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.screenIs("TiaozhanScreen"); }));
    t.turns(10);
    ASSERT_NO_FATAL_FAILURE(t.shoot("1_hub.png"));
    // Tile 0 (exploration) and 1 (arena) open, tile 4 (no mode) locked.
    t.expectColour("exploration tile", 60, 190, kExploreTile);
    t.expectColour("arena tile", 60, 340, kArenaTile);
    t.expectColour("locked tile", 60, 790, kLockedTile);
    EXPECT_TRUE(t.ink(420, 262, 680, 298)) << "no tries on the exploration tile";
    EXPECT_TRUE(t.ink(300, 210, 420, 260)) << "no name on the exploration tile";

    // 2. The battle screen's "Btn_worldmap": the chapters, the first one current and its
    // boss icon, the next one locked.
    ASSERT_TRUE(t.tap(menu, "Btn_Maoxian"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.screenIs("AutoFightScreen"); }));
    ASSERT_TRUE(t.tap([&] { return t.screenIs("AutoFightScreen") ? t.screen() : nullptr; }, "Btn_worldmap"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.screenIs("PveScreen"); }));
    t.turns(10);
    auto* pve = t.active<PveScreen>();
    ASSERT_TRUE(pve && pve->countText());
    const std::string fightsBefore = pve->countText()->text();
    ASSERT_NO_FATAL_FAILURE(t.shoot("2_chapters.png"));
    t.expectColour("current chapter", 600, 240, kChapterScene);
    t.expectColour("locked chapter", 600, 420, kLockedChapter);
    EXPECT_TRUE(t.ink(170, 140, 400, 175, 0xffe080)) << "no chapter name";
    EXPECT_TRUE(t.ink(260, 1052, 380, 1088, 0xffe080)) << "no boss fights count";

    // 3. The buy button: the boss-fight offer; "确定" buys it, "购买成功！" shows and the
    // count the server pushed is drawn.
    t.click(*pve->buyButton());
    ASSERT_TRUE(t.pumpUntil([&] { return t.popUp<YesOrNoDialog>() && t.popUp<YesOrNoDialog>()->alpha() >= 1; }));
    auto* offer = t.popUp<YesOrNoDialog>();
    EXPECT_EQ(offer->headField()->text(), "购买BOSS次数");
    ASSERT_NO_FATAL_FAILURE(t.shoot("3_offer.png"));
    EXPECT_TRUE(t.ink(*offer->headField(), 0xffe080, 60)) << "no dialog head drawn";
    t.click(*offer->yesBtn());
    auto bought = [&] {
        for (auto& p : t.ui().popUps().allPop())
            if (auto* m = dynamic_cast<BaseMessage*>(p.get()); m && m->text().rfind(BuySysCommand::kBoughtText, 0) == 0)
                return m;
        return static_cast<BaseMessage*>(nullptr);
    };
    ASSERT_TRUE(t.pumpUntil([&] { return bought() && t.popUp<YesOrNoDialog>() == nullptr; }));
    ASSERT_TRUE(t.pumpUntil([&] { return pve->countText()->text() != fightsBefore; }));
    EXPECT_EQ(pve->countText()->text(), std::to_string(std::stoi(fightsBefore) + 1));
    t.pumpUntil([&] { return bought()->alpha() >= 1; }, 20);
    ASSERT_NO_FATAL_FAILURE(t.shoot("4_bought.png"));
    EXPECT_TRUE(t.ink(*bought(), 0xffffff, 60)) << "no toast text drawn";
    EXPECT_TRUE(t.ink(260, 1052, 380, 1088, 0xffe080)) << "no boss fights count";
}
#endif  // DEV_CONSOLE
