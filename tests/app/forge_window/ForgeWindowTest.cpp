// The smelting and treasure refining screens in a real window, reached as a person reaches
// them: a new player on the in-process development server, clicks and typing from xdotool
// only; each step is checked from a screenshot. Needs an X display and xdotool: ctest runs
// it under xvfb-run (cmake/forge.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"

using namespace game;
using testsupport::channelDiff;

namespace {

// One long test keeps a single window open and carries its state from step to step, so the order
// of the steps matters. A step presses a control, pumps the client until its data or screen shows
// the result, takes a shot and then reads pixels from it. Pixel checks see the last shot and not
// the live window, so a new shot must come before them whenever the picture has changed. Checks on
// the screens' own data run beside them, which separates a wrong state from a wrong drawing.
constexpr const char* kShotDir = "FORGE_SHOT_DIR";
// Plain colours expected on the screens. Points are compared with them within a tolerance of 12,
// since a shot need not match to the exact value.
constexpr std::uint32_t kForgeBack = 0x1c2430, kEmptySlot = 0x485a70;

UIManager& ui() { return *UIManager::Instance(); }

class Forge : public testsupport::DevWindow {
public:
    Forge() : DevWindow({kShotDir}) {}
    // Whether something other than the backdrop is drawn in the box of the last shot.
    bool drawnIn(float x0, float y0, float x1, float y1, std::uint32_t backdrop) {
        // Every second pixel in both directions is sampled and the first clear difference ends the
        // search. The limit of 40 is well above the 12 allowed for a plain colour, so slight
        // colour noise does not count as drawing.
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (channelDiff(w.client.at(x, y), backdrop) > 40) return true;
        return false;
    }
};

}  // namespace

TEST(ForgeWindow, NeedsDisplay_ANewPlayerSmeltsAFiveStarPieceAndRefinesATreasureByClicksAlone) {
    // The skip leaves the test before the window object is constructed, so a machine without a
    // display never tries to open one.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Forge f;
    ASSERT_TRUE(f.w.ready());
    // A fatal failure inside a helper returns only from that helper; the wrapper is what stops the
    // test here.
    ASSERT_NO_FATAL_FAILURE(f.toHome("forger", "pw-forge-1"));

    // Smelting: a five-star piece into the first slot through the picker.
    ASSERT_TRUE(f.press("btn_rl"));
    // Null covers both a screen that never appeared and one of another type.
    auto* smelt = dynamic_cast<EquipSmeltScreen*>(f.shown("EquipSmeltScreen"));
    ASSERT_NE(smelt, nullptr);
    ASSERT_NO_FATAL_FAILURE(f.shoot("1_smelt_empty.png"));
    EXPECT_LE(channelDiff(f.w.client.at(20, 1000), kForgeBack), 12) << "no smelting backdrop";
    EXPECT_LE(channelDiff(f.w.client.at(335, 275), kEmptySlot), 12) << "the first slot is not empty";
    ASSERT_TRUE(f.press("Equip_0"));
    auto* picker = dynamic_cast<ChoosesScreen*>(f.shown("ChoosesScreen"));
    ASSERT_NE(picker, nullptr);
    UserData& user = f.user();
    int five = -1;
    // The rows are searched anew on each pump because the list may not be laid out yet. A match
    // needs quality 5 and an existing row view, as only a visible row can be clicked; the first
    // one found is kept.
    ASSERT_TRUE(f.pumpUntil([&] {
        const auto rows = picker->positions();
        for (int i = 0; i < int(rows.size()) && five < 0; ++i) {
            auto e = user.getEquipmentInfoByPos(rows[std::size_t(i)]);
            if (e && e->item() && e->item()->Qual() == 5 && picker->rowView(i)) five = i;
        }
        return five >= 0;
    })) << "no five-star piece in view";
    auto* box = picker->rowView(five)->find<rt::DisplayObject>("Btn_xz");
    ASSERT_NE(box, nullptr);
    f.click(*box);
    // The tick reaches the smelting screen's selection while the picker is still open, before the
    // confirm button is pressed.
    ASSERT_TRUE(f.pumpUntil([&] { return smelt->addEquip->size() == 1; }));
    EXPECT_EQ(*smelt->addEquip, std::vector<std::int32_t>{picker->positions()[std::size_t(five)]});
    ASSERT_NO_FATAL_FAILURE(f.shoot("2_picker_ticked.png"));
    // Confirm keeps the ticked five-star piece for the first slot.
    const std::int32_t fiveChosen = (*smelt->addEquip)[0];
    ASSERT_TRUE(f.press("Btn_queding"));
    ASSERT_NE(f.shown("EquipSmeltScreen"), nullptr) << ui().getNavigatorActive()->className;
    EXPECT_EQ(*smelt->addEquip, std::vector<std::int32_t>{fiveChosen});
    // The predicate never holds, so this pumps up to its limit of 4 and lets the slot be redrawn
    // before the shot.
    f.pumpUntil([] { return false; }, 4);
    ASSERT_NO_FATAL_FAILURE(f.shoot("3_smelt_chosen.png"));
    // The same point that matched the empty slot's colour earlier must now differ from it.
    EXPECT_GT(channelDiff(f.w.client.at(335, 275), kEmptySlot), 12) << "the chosen piece is not drawn in its slot";
    EXPECT_TRUE(f.drawnIn(290, 355, 430, 380, kForgeBack)) << "no name under the first slot";
    ASSERT_TRUE(f.press("Btn_Smelt"));
    // The dialog has to be the topmost pop-up and fully opaque; a shot taken during the fade would
    // show its text too faintly.
    ASSERT_TRUE(f.pumpUntil([] {
        auto all = ui().popUps().allPop();
        return !all.empty() && dynamic_cast<YesOrNoDialog*>(all.back().get()) && all.back()->alpha() >= 1;
    }));
    ASSERT_NO_FATAL_FAILURE(f.shoot("4_smelt_warning.png"));
    auto* ask = dynamic_cast<YesOrNoDialog*>(ui().popUps().allPop().back().get());
    EXPECT_EQ(ask->headField()->text(), "熔炼装备");
    // The box is drawn in by 20 at the sides, 60 at the top and 90 at the bottom, so the scan
    // covers the middle of the dialog and not its edges.
    const auto box2 = ask->getBounds(nullptr);
    EXPECT_TRUE(f.drawnIn(box2.x + 20, box2.y + 60, box2.x + box2.width - 20, box2.y + box2.height - 90, 0x000000))
        << "the warning's text is not drawn";
    ASSERT_TRUE(ask->yesBtn());
    f.click(*ask->yesBtn());
    // Both sides must settle: the piece is gone from the player's data and the selection is empty.
    ASSERT_TRUE(f.pumpUntil([&] { return !user.getEquipmentInfoByPos(fiveChosen) && smelt->addEquip->empty(); }));
    f.pumpUntil([] { return false; }, 30);
    ASSERT_NO_FATAL_FAILURE(f.shoot("5_smelt_done.png"));
    EXPECT_LE(channelDiff(f.w.client.at(335, 275), kEmptySlot), 12) << "the slot is not empty again";

    // Treasure refining: the first treasure of the bag with the automatic pick.
    ASSERT_TRUE(f.press("Btn_Shouye"));
    // The home screen has to be ready before the next press, or the click could land on a control
    // that is not there yet.
    ASSERT_TRUE(f.pumpUntil([&] { return f.homeReady(); }));
    ASSERT_TRUE(f.press("Btn_treasure"));
    ASSERT_NE(f.shown("TreasureListScreen"), nullptr);
    f.pumpUntil([] { return false; }, 10);
    ASSERT_NO_FATAL_FAILURE(f.shoot("6_treasures.png"));
    ASSERT_TRUE(f.press("Btn_jl"));
    auto* refine = dynamic_cast<TreasureAdvancedScreen*>(f.shown("TreasureAdvancedScreen"));
    ASSERT_NE(refine, nullptr);
    ASSERT_TRUE(refine->treasure);
    // The starting class is remembered because it is whatever the new player's treasure has; the
    // check after refining only asks for a higher one.
    const std::int32_t cls = refine->treasure->sTquipmentInfoToClient->dwClass;
    ASSERT_TRUE(f.press("Btn_AdvancedAuto"));
    ASSERT_TRUE(f.pumpUntil([&] { return !refine->addtreasures->empty(); }));
    ASSERT_NO_FATAL_FAILURE(f.shoot("7_treasure_picked.png"));
    EXPECT_TRUE(f.drawnIn(80, 580, 640, 780, kForgeBack)) << "no refining text";
    // The slot is compared with its own fill and not with the screen's backdrop, from which an
    // empty slot would already differ.
    EXPECT_TRUE(f.drawnIn(80, 860, 160, 940, 0x384656)) << "no material icon in the first slot";
    ASSERT_TRUE(f.press("Btn_Advanced"));
    // The selection empties and the class rises separately, so the shot waits for both.
    ASSERT_TRUE(f.pumpUntil([&] {
        return refine->addtreasures->empty() && refine->treasure->sTquipmentInfoToClient->dwClass > cls;
    }));
    f.pumpUntil([] { return false; }, 30);
    ASSERT_NO_FATAL_FAILURE(f.shoot("8_treasure_refined.png"));
    // The arrow joins a present value to the next one, as in "50-->60", so finding it shows that
    // the text was rebuilt with values to compare.
    EXPECT_NE(refine->natureText().find("-->"), std::string::npos) << refine->natureText();
}
