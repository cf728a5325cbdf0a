// The voyage trial and the storehouse dungeons in a real window against the development
// server, reached as a person reaches them by xdotool's clicks and keys: the console opens the
// voyage entry by name, its challenge leads to the routes with the card draw the run brought,
// a card is drawn; the console opens the dungeon list by name, a fresh dungeon's difficulty is
// chosen, its checkpoint map opens and the dungeon is given up. Each step is checked from a
// screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run (cmake/voyage.cmake).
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
#include "game/model/csvData/Pve.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/context/Injector.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "VOYAGE_SHOT_DIR";
// The development layouts' backdrops and rows.
constexpr std::uint32_t kVoyageBack = 0x18304a, kEasyRoute = 0x2e5a3a, kCardBack = 0x4a3a7a, kCardFace = 0xd0c090,
                        kDungeonRow = 0x34405a, kMapBack = 0x3a3022, kDialogBack = 0x283040;

class Play : public testsupport::DevWindow {
public:
    Play() : DevWindow({kShots, true}) {}  // the recorded player
    // Waits for a shown object of that name on the active screen, no pop-up over it, and clicks it.
    bool clickShown(const std::string& name, rt::DisplayObject* root = nullptr) {
        return tap([root] { return noPopUps() ? (root ? root : static_cast<rt::DisplayObject*>(screen())) : nullptr; }, name);
    }
};

}  // namespace

TEST(VoyageWindow, NeedsDisplay_VoyageRoutesACardDrawAndAStorehouseDungeonChosenAndGivenUpByInputEvents) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Play p;
    ASSERT_TRUE(p.w.ready());

    // Login, server, notice, home.
    ASSERT_NO_FATAL_FAILURE(p.toHomeAsRecorded("voyager", "pw-voyage-1"));

    // 1. The voyage entry by name: its stage, attempts and progress.
    ASSERT_NO_FATAL_FAILURE(p.open(GreatWaterWayScreen::NAME));
    auto* entry = dynamic_cast<GreatWaterWayScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().klotskiInfo != nullptr; }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("1_voyage.png"));
    p.expectColour("voyage backdrop", 20, 260, kVoyageBack);
    {
        const auto b = entry->find("label_guan")->getBounds(nullptr);
        EXPECT_TRUE(p.ink(b.x, b.y, b.x + b.width, b.y + b.height, 0xffe080)) << "no stage drawn";
    }
    ASSERT_TRUE(entry->challengeButton()->isEnabled());

    // 2. The challenge: the run's card offer comes with it, over the routes.
    ASSERT_TRUE(p.clickShown(GreatWaterWayScreen::kChallenge));
    auto card = p.ui().cachedPopScreen<GreatWaterWayCardScreen>();
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(GreatWaterWayCheckPointScreen::NAME) && p.ui().popUps().isPopUp(card.get()); }));
    p.pumpUntil([&] { return card->alpha() >= 1; }, 40);
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("2_card_offer.png"));
    ASSERT_EQ(card->cards().size(), 4u);
    {
        const auto b = card->cards()[1]->getBounds(nullptr);
        p.expectColour("a face-down card", b.x + 6, b.y + 6, kCardBack);
        EXPECT_TRUE(p.ink(b.x, b.y + b.height - 60, b.x + b.width, b.y + b.height)) << "no 点击抽取";
    }
    p.click(*card->cards()[1]);
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().couldKlotskCard == UserData::kNoCard && card->itemOn(1) != nullptr; }));
    p.turns(16);  // every card turned (300 to 600 ms)
    ASSERT_NO_FATAL_FAILURE(p.shoot("3_card_drawn.png"));
    for (std::size_t c = 0; c < 3; ++c) {
        const auto b = card->cards()[c]->getBounds(nullptr);
        p.expectColour("a turned card", b.x + 6, b.y + 6, kCardFace);
    }
    ASSERT_TRUE(p.pumpUntil([&] { return !p.ui().popUps().isPopUp(card.get()); }, 120)) << "closes 2 s after the reveal";

    // 3. The routes of stage 1; a route's fight ends without a battle.
    auto* stage = dynamic_cast<GreatWaterWayCheckPointScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return stage->list()->dataProvider()->length() == 3 && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("4_routes.png"));
    p.expectColour("the easy route", 40, 300, kEasyRoute);
    EXPECT_TRUE(p.ink(230, 290, 480, 330, 0xffe080)) << "no difficulty text";
    ASSERT_TRUE(p.clickShown("btn_cg", stage));
    p.turns(10);
    EXPECT_TRUE(p.screenIs(GreatWaterWayCheckPointScreen::NAME));

    // 4. The storehouse dungeons by name, at a level that opens the first two difficulties.
    ASSERT_NO_FATAL_FAILURE(p.console("gm UpdateAvatar " + std::to_string(SAvatarInfoToClient::ID_dwPlayerLevel) + " 45"));
    ASSERT_TRUE(p.pumpUntil([&] { return p.user().AvatarInfo->dwPlayerLevel == 45; }));
    ASSERT_TRUE(p.clearPopUps());
    ASSERT_NO_FATAL_FAILURE(p.open(SpecialPveScreen::NAME));
    auto* list = dynamic_cast<SpecialPveScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return list->list()->dataProvider()->length() == 4 && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("5_dungeons.png"));
    p.expectColour("a dungeon row", 40 + 600, 210 + 130, kDungeonRow);
    EXPECT_TRUE(p.ink(150, 218, 420, 256, 0xffe080)) << "no dungeon name";
    ASSERT_TRUE(p.clickShown("Btn_tz", list));  // the fresh one, first
    auto picker = p.ui().cachedPopScreen<HardSelectScreen>();
    ASSERT_TRUE(p.pumpUntil([&] { return p.ui().popUps().isPopUp(picker.get()) && picker->alpha() >= 1; }));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("6_difficulty.png"));
    EXPECT_TRUE(picker->button(2)->isEnabled());
    EXPECT_FALSE(picker->button(3)->isEnabled());
    EXPECT_EQ(picker->button(3)->label(), "60级开放");
    {
        const auto b = picker->getBounds(nullptr);
        EXPECT_TRUE(p.ink(b.x, b.y + 20, b.x + b.width, b.y + 64, 0xffe080)) << "no 选择难度";
    }
    p.click(*picker->button(2));
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(MapScreen::NAME) && p.noPopUps(); }));
    auto* map = dynamic_cast<MapScreen*>(p.screen());
    ASSERT_TRUE(p.pumpUntil([&] { return map->list()->dataProvider()->length() == 5; }));
    p.turns(10);
    ASSERT_NO_FATAL_FAILURE(p.shoot("7_map.png"));
    p.expectColour("map backdrop", 20, 200, kMapBack);
    EXPECT_EQ(map->pve()->SectionID(), 2002);
    EXPECT_TRUE(p.ink(300, 140, 420, 190, 0xffe080)) << "no 大秘宝";
    EXPECT_TRUE(p.ink(120, 220, 500, 260, 0xffe080)) << "no map name";

    // 5. Giving up: the dialog, its yes, back to the list.
    ASSERT_TRUE(p.clickShown("Btn_fq", map));
    YesOrNoDialog* dialog = nullptr;
    ASSERT_TRUE(p.pumpUntil([&] {
        for (const auto& pop : p.ui().popUps().allPop())
            if (auto* d = dynamic_cast<YesOrNoDialog*>(pop.get()); d && d->alpha() >= 1) dialog = d;
        return dialog != nullptr;
    }));
    p.turns(4);
    ASSERT_NO_FATAL_FAILURE(p.shoot("8_give_up.png"));
    {
        const auto b = dialog->getBounds(nullptr);
        p.expectColour("the dialog", b.x + 20, b.y + 120, kDialogBack);
        EXPECT_TRUE(p.ink(b.x, b.y + 70, b.x + b.width, b.y + 250)) << "no question";
    }
    p.click(*dialog->yesBtn());
    ASSERT_TRUE(p.pumpUntil([&] { return p.screenIs(SpecialPveScreen::NAME) && p.noPopUps(); }));
    p.turns(6);
    ASSERT_NO_FATAL_FAILURE(p.shoot("9_given_up.png"));
    EXPECT_EQ(p.user().listStorehousePVEToClient[0]->dwhard, 0) << "fresh again after the push";
    EXPECT_EQ(p.user().listStorehousePVEToClient[0]->dwIsOpen, 2);
}

#endif
