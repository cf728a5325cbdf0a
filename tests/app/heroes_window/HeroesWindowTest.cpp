// The line-up screen in a real window, reached as a person reaches it: the development
// server with its recorded player, then clicks from xdotool: the menu's team button, a hero
// replaced through the picker, a piece put into an empty slot through the picker. Each step
// is checked from a screenshot and from the player the server now keeps. Needs an X display
// and xdotool: ctest runs it under xvfb-run (cmake/heroes.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "game/components/FendraButton.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "runtime/display/TextField.h"
#include "support/DevWindow.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;

namespace {

// The development layouts' colours: a line-up page, a picker row.
constexpr std::uint32_t kPage = 0x2a3448, kPickerRow = 0x2c3a50;

struct Lineup : testsupport::DevWindow {
    Lineup()
        : DevWindow({.shotDirVariable = "HEROES_SHOT_DIR",
                     .recordedPlayer = true,
                     .playerFile = SOURCE_DIR "/tools/devserver/player.json"}) {}
    // Whether anything but the page's own colour is drawn in the object's box (coloured text).
    bool drawn(const rt::DisplayObject& o) const {
        const auto b = o.getBounds(nullptr);
        for (float x = b.x; x < b.x + b.width; x += 1)
            for (float y = b.y; y < b.y + b.height; y += 1)
                if (channelDiff(w.client.at(x, y), kPage) > 40) return true;
        return false;
    }
};

}  // namespace

TEST(HeroesWindow, NeedsDisplay_TheTeamButtonThenAHeroReplacedAndAPiecePutOnThroughThePicker) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Lineup t;
    ASSERT_TRUE(t.ready());
    auto clickOn = [&](rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        t.click(*o);
    };

    // Login and server choice by their buttons; the notice's close leads home, past the
    // report of the offline fights.
    ASSERT_NO_FATAL_FAILURE(t.toHomeAsRecorded("heroes", "pw-heroes-1"));
    auto& user = t.user();

    // 1. The team button: the first line-up hero's page, its name in the strip.
    t.click(180, 1220);
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<HerosScreen>() && t.active<HerosScreen>()->pageView(0); }));
    t.turns(10);  // the strip's and the pages' 0.2 s scrolls
    auto* heroes = t.active<HerosScreen>();
    ASSERT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    t.shootAndCheck("1_lineup.png", {{"page", 650, 300, kPage}});
    EXPECT_TRUE(t.drawn(*heroes->pageView(0)->getTextField("label_fight"))) << "no fight value";
    EXPECT_TRUE(t.ink(*heroes->pageView(0)->getTextField("label_atk"), 0xffffff, 80)) << "no attack";
    const std::int32_t before = user.getHeroFromPos(0)->sHeroInfoToClient->dwLevel;

    // 2. "Btn_hj": the picker, the replaced hero first and marked; the next row's button chooses.
    clickOn(heroes->button("Btn_hj"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<ChooseScreen>() && t.active<ChooseScreen>()->rowView(1); }));
    t.turns(6);
    auto* picker = t.active<ChooseScreen>();
    ASSERT_GE(picker->positions().size(), 2u);
    EXPECT_EQ(picker->positions()[0], 0);
    const std::int32_t chosen = picker->positions()[1];
    t.shootAndCheck("2_picker.png", {{"row", 400, 330, kPickerRow}});
    EXPECT_TRUE(t.ink(*picker->rowView(1)->getTextField("heroname"), 0xffffff, 80)) << "no hero name";
    clickOn(picker->rowView(1)->getButton<FendraButton>("Btn_sz"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<HerosScreen>() != nullptr; }));
    t.turns(10);
    EXPECT_EQ(heroes->selectedHero()->sHeroInfoToClient->dwPos, 0);
    EXPECT_NE(user.getHeroFromPos(0)->sHeroInfoToClient->dwLevel, before) << "the hero of slot " << chosen << " came in";
    t.shootAndCheck("3_replaced.png", {{"page", 650, 300, kPage}});

    // 3. The empty third equipment slot: the picker of that part; its piece goes in.
    ASSERT_EQ(user.getEquipmentInfoByPos(2), nullptr);
    clickOn(heroes->pageView(heroes->selectedIndex())->getButton<FendraButton>("equip_2"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<ChooseScreen>() && t.active<ChooseScreen>()->rowView(0); }));
    t.turns(6);
    picker = t.active<ChooseScreen>();
    ASSERT_FALSE(picker->positions().empty());
    const std::int32_t piece = picker->positions()[0];
    t.shootAndCheck("4_pieces.png", {{"row", 260, 380, kPickerRow}});
    clickOn(picker->rowView(0)->getButton<FendraButton>("Btn_xz"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<HerosScreen>() != nullptr; }));
    t.turns(10);
    ASSERT_NE(user.getEquipmentInfoByPos(2), nullptr) << "the piece of slot " << piece << " is worn";
    auto* label = heroes->pageView(heroes->selectedIndex())->getTextField("label_equip_2");
    t.shootAndCheck("5_worn.png", {{"page", 650, 300, kPage}});
    EXPECT_FALSE(label->text().empty());
    EXPECT_TRUE(t.drawn(*label)) << "the piece's name is not drawn";
}
#endif  // DEV_CONSOLE
