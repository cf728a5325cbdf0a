// The world boss in a real window against the development server, reached and played by
// xdotool's clicks as a person does it: the challenge hub's boss tile, the picker's first
// boss, the wait for the window that opens a minute after the login (the server's clock
// follows the client's loop, so the minute passes in game time), the fight with its hits
// floating, the ranking and the last fight's report. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/boss.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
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
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "BOSS_SHOT_DIR";
// The development layout's backdrop, the first boss's art and the ranking's rows.
constexpr std::uint32_t kBossBack = 0x2a1c24, kLingzhuArt = 0x6a3a2a, kRow = 0x403650;

class Play : public testsupport::DevWindow {
public:
    Play() : DevWindow({kShots, true, false, true}) {}  // the recorded player of level 12
    // Waits for a shown object of that name below `root` and clicks it.
    bool clickShown(rt::DisplayObject* root, const std::string& name) { return tap([root] { return root; }, name); }
    // Text of that colour drawn somewhere in the object's box.
    bool inkIn(const rt::DisplayObject& o, std::uint32_t colour) { return ink(o, colour, 60); }
};

}  // namespace

TEST(BossWindow, NeedsDisplay_HubTilePickerFightHitsRankingAndReportByClicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Play p;
    ASSERT_TRUE(p.w.ready());

    // Login, server, notice, home.
    ASSERT_NO_FATAL_FAILURE(p.toHomeAsRecorded("bossfighter", "pw-boss-1"));

    // 1. The hub's boss tile, the picker, its first boss: the wait for the opening.
    ASSERT_TRUE(p.clickShown(p.ui().getMainActive(), "Btn_Zhengba"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs("TiaozhanScreen") && p.noPopUps(); }));
    p.turns(6);
    ASSERT_TRUE(p.clickShown(p.screen(), "img_boss"));
    BossListScreen* picker = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] { return (picker = p.popUp<BossListScreen>()) && picker->isInitialized(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("1_picker.png"));
    EXPECT_TRUE(p.inkIn(*picker->find("btn_2/icon/t_lv"), 0xffffff)) << "no opening level on the second boss";
    ASSERT_TRUE(p.clickShown(picker, "btn_1"));
    WorldBossScreen* boss = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        boss = dynamic_cast<WorldBossScreen*>(p.screen());
        return boss && boss->isInitialized() && boss->dwMaxHP > 0 && p.noPopUps();
    }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("2_waiting.png"));
    p.expectColour("boss backdrop", 20, 600, kBossBack);
    p.expectColour("the first boss's art", 160, 270, kLingzhuArt);
    EXPECT_EQ(boss->lastTimeLabel()->text(), WorldBossScreen::kWaiting);
    EXPECT_TRUE(p.inkIn(*boss->timeLabel(), WorldBossScreen::kWaitingColor)) << "no orange countdown";
    EXPECT_TRUE(p.inkIn(*boss->find("bossName"), 0xffe080)) << "no boss name";

    // 2. A minute on the window opens: the escape countdown in red; the fight starts.
    ASSERT_TRUE(p.pumpUntil([&] { return boss->isOpen; }, 1500));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("3_open.png"));
    EXPECT_EQ(boss->lastTimeLabel()->text(), WorldBossScreen::kEscape);
    EXPECT_TRUE(p.inkIn(*boss->timeLabel(), WorldBossScreen::kEscapeColor)) << "no red countdown";
    ASSERT_TRUE(p.clickShown(boss, "btn_zhandou"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.user()._haveAttBoss; }));
    ASSERT_TRUE(p.pumpUntil([&] { return boss->dwDamageBoss > 0 && boss->floatingHits() > 0 && p.noPopUps(); }, 200));
    ASSERT_NO_FATAL_FAILURE(p.shoot("4_hits.png"));
    EXPECT_FALSE(boss->fightButton()->isEnabled());
    EXPECT_TRUE(p.inkIn(*boss->damageLabel(), 0xffffff)) << "no own damage";
    bool hitDrawn = false;
    for (int i = 0; i < boss->contain().numChildren() && !hitDrawn; ++i)
        if (auto* h = dynamic_cast<KiroSprite*>(boss->contain().getChildAt(i)); h && h->getTextField("label"))
            hitDrawn = p.inkIn(*h->getTextField("label"), 0xff0000);
    EXPECT_TRUE(hitDrawn) << "no floating hit drawn";

    // 3. The ranking: the player first, by its damage.
    ASSERT_TRUE(p.clickShown(boss, "btn_now"));
    NowDamageScreen* ranking = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        return (ranking = p.popUp<NowDamageScreen>()) && ranking->isInitialized() && ranking->rows().size() >= 2 &&
               ranking->alpha() >= 1;
    }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("5_ranking.png"));
    EXPECT_EQ(ranking->rows()[0].szName, p.user().AvatarInfo->szPlayerName);
    {
        auto* first = ranking->list()->rendererForIndex(0);
        ASSERT_NE(first, nullptr);
        const auto b = first->getBounds(nullptr);
        p.expectColour("a ranking row", b.x + b.width - 10, b.y + 4, kRow);
        EXPECT_TRUE(p.inkIn(*first, 0xffffff)) << "no text in the first row";
    }
    ASSERT_TRUE(p.clickShown(ranking, "btn_close"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.noPopUps(); }));

    // 4. The last fight's report.
    ASSERT_TRUE(p.clickShown(boss, "btn_old"));
    KillInfoScreen* report = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        return (report = p.popUp<KillInfoScreen>()) && report->isInitialized() && !report->topRows().empty();
    }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("6_report.png"));
    EXPECT_TRUE(p.inkIn(*report->find("label_palyerName"), 0xffffff)) << "no killer's name";
    EXPECT_TRUE(p.inkIn(*report->find("label_infoTime"), 0xffffff)) << "no fight length";
    ASSERT_TRUE(p.clickShown(report, "btn_close"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.noPopUps(); }));
    EXPECT_TRUE(p.user()._haveAttBoss) << "the fight goes on behind the pop-ups";
}
#endif  // DEV_CONSOLE
