// The arena, treasure plunder and exploration in a real window against the development
// server, reached and played by xdotool's clicks and keys as a person does it: the console
// opens the screens by name until the challenge hub is in (its command typed), an arena
// challenge is fought by the idle battle, a plunder target is robbed, and exploration runs
// once, automatically and is paused. Each step is checked from a screenshot. Needs an X
// display and xdotool: ctest runs it under xvfb-run (cmake/adventure.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/skill/AutoFight.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "game/ui/Screen/ExploreScreen/ExploreScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "game/ui/Screen/RoberScreen/RoberScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "ADVENTURE_SHOT_DIR";
// The development layouts' backdrops.
constexpr std::uint32_t kArenaBack = 0x1e2636, kArenaRow = 0x34405a, kPlunderBack = 0x262030, kPlunderRow = 0x403650,
                        kRobRow = 0x3a3050, kExploreBack = 0x1c3028;

class Play : public testsupport::DevWindow {
public:
    Play() : DevWindow({kShots, true}) {}  // the recorded player of level 12
    AutoFight& fight() const { return ui().injector().getInstance<AutoFight>(); }

    // Waits for a shown object of that name on the active screen, no pop-up over it, and clicks it.
    bool clickShown(const std::string& name, rt::DisplayObject* root = nullptr) {
        rt::DisplayObject* b = nullptr;
        if (!pumpUntil([&] { return noPopUps() && (b = findShown(root ? root : screen(), name)) != nullptr; })) return false;
        click(*b);
        return true;
    }
    bool logged(const std::string& text) {
        for (const auto& l : fight().FightInfo)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST(AdventureWindow, NeedsDisplay_ArenaChallengePlunderRobAndExplorationRunsByInputEvents) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Play p;
    ASSERT_TRUE(p.w.ready());

    // Login, server, notice, home.
    ASSERT_NO_FATAL_FAILURE(p.toHomeAsRecorded("adventurer", "pw-adventure-1"));
    ASSERT_NO_FATAL_FAILURE(p.console("gm UpdateAvatar 30 15"));  // plunder tries
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().AvatarInfo->dwGrabSurplus == 15; }));

    // 1. The arena: the opponents around the player's rank, a challenge fought by the idle battle.
    ASSERT_NO_FATAL_FAILURE(p.open(PvpScreen::NAME));
    auto* pvp = dynamic_cast<PvpScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return pvp->rows().size() > 5; }));
    // It opens at its last page, the player's own row in view; the walk goes to the top rows.
    ASSERT_NE(pvp->list(), nullptr);
    pvp->list()->scrollToDisplayIndex(0);
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("1_arena.png"));
    p.expectColour("arena backdrop", 20, 240, kArenaBack);
    p.expectColour("a row", 40 + 500, 250 + 8, kArenaRow);
    EXPECT_TRUE(p.ink(154, 255, 380, 290)) << "no opponent's name in the first row";
    EXPECT_TRUE(p.ink(200, 204, 280, 236)) << "no fights left";
    auto* tz = dynamic_cast<rt::DisplayObject*>(findShown(pvp, "Btn_tz"));
    ASSERT_NE(tz, nullptr);
    std::string rival;
    std::int32_t rivalRank = 0;
    for (const auto& r : pvp->rows())
        if (PvpScreen::challengeable(pvp->MyPVPSocer, r.dwPVPScore)) {
            rival = r.szPlayerName;
            rivalRank = r.dwPVPScore;
            break;
        }
    ASSERT_TRUE(p.clickShown("Btn_tz", pvp));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs("AutoFightScreen"); }));
    ASSERT_TRUE(p.pumpUntil([&] { return p.logged("争霸挑战") && p.logged(rival); }, 1200)) << rival;
    ASSERT_NO_FATAL_FAILURE(p.shoot("2_arena_fight.png"));
    // The testers' command ends the fight at its next step, so the next one comes soon.
    ASSERT_NO_FATAL_FAILURE(p.console("vectory"));
    ASSERT_TRUE(p.pumpUntil([&] { return !p.fight().fighting(); }, 400));
    // The won fight takes the rival's rank: the best-rank pop-up follows the pushed rank.
    RecordUpScreen* record = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        for (const auto& pop : p.ui().popUps().allPop())
            if (auto* r = dynamic_cast<RecordUpScreen*>(pop.get()); r && r->alpha() >= 1) record = r;
        return record != nullptr;
    }, 200));
    ASSERT_NO_FATAL_FAILURE(p.shoot("3_record_up.png"));
    EXPECT_EQ(record->text("RecordUp")->text(), std::to_string(rivalRank));
    {
        const auto b = record->text("RecordUp")->getBounds(nullptr);
        EXPECT_TRUE(p.ink(b.x, b.y, b.x + b.width, b.y + b.height, 0xffe080)) << "no new rank drawn";
    }
    auto* close = findShown(record, "btn_Close");
    ASSERT_NE(close, nullptr);
    p.click(*close);
    ASSERT_TRUE(p.pumpUntil([&] { return p.noPopUps(); }));

    // 2. Plunder: the treasures with their fragments; a target robbed in the idle battle.
    ASSERT_NO_FATAL_FAILURE(p.open("PlunderedScreen"));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("4_plunder.png"));
    p.expectColour("plunder backdrop", 20, 240, kPlunderBack);
    p.expectColour("a treasure row", 30 + 500, 260 + 8, kPlunderRow);
    EXPECT_TRUE(p.ink(160, 356, 420, 388, 0x80e0ff)) << "no progress in the first row";
    EXPECT_TRUE(p.ink(160, 310, 560, 346)) << "no attributes in the first row";
    ASSERT_TRUE(p.clickShown("btn_db"));
    ASSERT_TRUE(p.pumpUntil([&] {
        auto* rob = dynamic_cast<RoberScreen*>(p.screen());
        return rob && rob->isInitialized() && !rob->rows().empty() && p.noPopUps();
    }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("5_rob.png"));
    p.expectColour("a target row", 30 + 500, 250 + 8, kRobRow);
    EXPECT_TRUE(p.ink(160, 262, 420, 294)) << "no target's name";
    ASSERT_TRUE(p.clickShown("btn_db"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs("AutoFightScreen"); }));
    ASSERT_TRUE(p.pumpUntil([&] { return p.logged("夺宝挑战"); }, 1200));

    // 3. Exploration: one run, automatic runs, a pause.
    ASSERT_NO_FATAL_FAILURE(p.open(ExploreScreen::NAME));
    auto* ex = dynamic_cast<ExploreScreen*>(p.screen());
    const auto tries = [&] { return p.user().AvatarInfo->dwDescoverySurplus; };
    const std::int32_t start = tries();
    ASSERT_GE(start, 4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("6_explore.png"));
    p.expectColour("exploration backdrop", 20, 300, kExploreBack);
    EXPECT_TRUE(p.ink(170, 204, 290, 236)) << "no tries shown";
    ASSERT_TRUE(p.clickShown("btn_tsOne", ex));
    ASSERT_TRUE(p.pumpUntil([&] { return tries() == start - 1; }));
    p.turns(60);  // the single run ends; the buttons come back
    ASSERT_TRUE(p.pumpUntil([&] { return ex->allButton()->isEnabled(); }));
    ASSERT_TRUE(p.clickShown("btn_tsAll", ex));
    ASSERT_TRUE(p.pumpUntil([&] { return ex->allLabel() == ExploreScreen::All_Auto; }));
    ASSERT_TRUE(p.pumpUntil([&] { return tries() == start - 2; }));
    ASSERT_TRUE(p.pumpUntil([&] { return ex->allButton()->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(p.shoot("7_auto.png"));
    EXPECT_TRUE(p.ink(430, 800, 610, 840)) << "no label on the automatic button";
    ASSERT_TRUE(p.clickShown("btn_tsAll", ex));
    ASSERT_TRUE(p.pumpUntil([&] { return ex->allLabel() == ExploreScreen::All_stop; }));
    const std::int32_t paused = tries();
    p.turns(120);  // six seconds: past any next run's delay
    EXPECT_EQ(tries(), paused) << "no run after the pause";
    ASSERT_NO_FATAL_FAILURE(p.shoot("8_paused.png"));
}
#endif  // DEV_CONSOLE
