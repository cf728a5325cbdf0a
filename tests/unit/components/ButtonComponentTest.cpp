/*
 * Builds buttons, check boxes and tab bars from JSON layouts written in the tests, puts them on a
 * stage and drives them with made-up touches. ButtonFixture shows one screen and counts a button's
 * taps through its trigger signal and its clicks through the sound signal. A touch changes
 * selection and counts at once, but looks are read after validate(), and the press animation moves
 * only when a test advances the tweens by hand. Touch points are stage coordinates worked out from
 * the places in the layout.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ComponentFixture.h"
#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraCheck.h"
#include "game/components/FendraTab.h"
#include "game/components/ShowSprite.h"
#include "runtime/tween/TweenManager.h"

using namespace game;

namespace {
// A 100 x 40 button at (200, 300) with up, down and disabled skins and a label; a tab bar
// of three; a check box.
const char* kLayout = R"({"symbols":{
  "comp_fendrals_StateSelector_skin": {"type":"component","children":[
    {"name":"state_default","type":"image","texture":"up","width":100,"height":40},
    {"name":"state_down","type":"image","texture":"down","width":100,"height":40},
    {"name":"state_disabled","type":"image","texture":"off","width":100,"height":40},
    {"name":"state_selected","type":"image","texture":"sel","width":100,"height":40}]},
  "comp_fendrals_button_ok": {"type":"component","children":[
    {"name":"skin","type":"component","symbol":"comp_fendrals_StateSelector_skin"},
    {"name":"label","type":"text","x":10,"y":8,"width":80,"height":24,"text":"确定"}]},
  "comp_fendrals_check_box": {"type":"component","children":[
    {"name":"skin","type":"component","symbol":"comp_fendrals_StateSelector_skin"}]},
  "comp_fendrals_StateSelector_tick": {"type":"component","children":[
    {"name":"state_default","type":"image","texture":"box","width":48,"height":48},
    {"name":"state_selected","type":"image","texture":"ticked","width":48,"height":48}]},
  "comp_fendrals_check_captioned": {"type":"component","children":[
    {"name":"icon","type":"component","symbol":"comp_fendrals_StateSelector_tick"},
    {"name":"label","type":"text","x":60,"y":8,"width":400,"height":32,"text":""}]},
  "comp_fendrals_tab_bar": {"type":"component","children":[
    {"name":"t0","type":"component","symbol":"comp_fendrals_button_ok","x":0},
    {"name":"t1","type":"component","symbol":"comp_fendrals_button_ok","x":110},
    {"name":"t2","type":"component","symbol":"comp_fendrals_button_ok","x":220}]},
  "comp_fendrals_tab_checks": {"type":"component","children":[
    {"name":"c0","type":"component","symbol":"comp_fendrals_check_box"}]},
  "spr_badge": {"type":"sprite","children":[]},
  "spr_screen": {"type":"sprite","children":[
    {"name":"btn_ok","type":"component","symbol":"comp_fendrals_button_ok","x":200,"y":300,"properties":{"label":"好"}},
    {"name":"chk","type":"component","symbol":"comp_fendrals_check_box","x":0,"y":500},
    {"name":"chk_caption","type":"component","symbol":"comp_fendrals_check_captioned","x":0,"y":600,"properties":{"label":"熔炼"}},
    {"name":"tabs","type":"component","symbol":"comp_fendrals_tab_bar","x":0,"y":800}]}}})";

// Made before the registry that hands them to the buttons.
struct ButtonServices {
    rt::TweenManager tweens;
    PlayEffectSoundSignal sound;
};

// Bases are constructed in the order written and destroyed in reverse. ButtonServices must
// therefore stay first: the ComponentFixture constructor is given the addresses of sound and
// tweens, and its components may use them until they are gone.
struct ButtonFixture : ButtonServices, ComponentFixture {
    std::shared_ptr<KiroSprite> screen;
    // Not owned: the button lives as long as screen does.
    FendraButton* button = nullptr;
    int taps = 0, clicks = 0;
    // Declared last so that it is destroyed first, which cuts the listeners off while the counters
    // they write to still exist.
    rt::ConnectionBag conns;
    ButtonFixture() : ComponentFixture(kLayout, ComponentServices{&sound, &tweens, nullptr, {}, {}}) {
        screen = show("spr_screen");
        button = screen->getButton("btn_ok");
        conns += button->onTriggered().add([this] { ++taps; });
        // The comparison adds 1 for the "button" sound and 0 for any other, so clicks counts
        // button sounds alone.
        conns += sound.add([this](std::string what) { clicks += what == "button"; });
    }
};
}  // namespace

// The layout gives the corner (200, 300) of a 100 x 40 button. The pivot becomes (50, 20) and the
// position moves by as much, to (250, 320), so the bounds on the stage stay where the layout drew
// them.
TEST(FendraButton, StandsByItsCentreWhereTheLayoutPutItsCorner) {
    ButtonFixture f;
    ASSERT_NE(f.button, nullptr);
    EXPECT_FLOAT_EQ(f.button->pivotX(), 50);
    EXPECT_FLOAT_EQ(f.button->pivotY(), 20);
    EXPECT_FLOAT_EQ(f.button->x(), 250);
    EXPECT_FLOAT_EQ(f.button->y(), 320);
    const rt::Rectangle b = f.button->getBounds(f.stage.get());
    EXPECT_FLOAT_EQ(b.x, 200);
    EXPECT_FLOAT_EQ(b.y, 300);
    EXPECT_EQ(f.button->label(), "好");  // the layout's property over the text
    ASSERT_NE(f.button->labelRenderer(), nullptr);
    // Moving the pivot must not shift the parts inside: the label keeps its layout x of 10.
    EXPECT_FLOAT_EQ(f.button->labelRenderer()->x(), 10);
}

// The second touch is let go at (600, 900), far outside the button's 200 to 300 by 300 to 340, so
// it must bring neither a tap nor a sound.
TEST(FendraButton, TapOnceOnReleaseInsideWithClickNotAfterDragOut) {
    ButtonFixture f;
    f.tap(250, 320);
    EXPECT_EQ(f.taps, 1);
    EXPECT_EQ(f.clicks, 1);
    f.down(250, 320);
    f.move(600, 900);
    f.up(600, 900);
    EXPECT_EQ(f.taps, 1);
    EXPECT_EQ(f.clicks, 1);
}

TEST(FendraButton, PressShrinksAroundTheCentreAndReleaseRestores) {
    ButtonFixture f;
    f.down(250, 320);
    // The new state has to be applied before time is advanced, or the tween would not yet be there
    // to move.
    f.button->validate();
    // A first step of 250 must land strictly between the two scales, which shows an animation and
    // not a jump. The further 260 makes 510 in all and brings it to its end.
    f.tweens.update(250);
    EXPECT_LT(f.button->scaleX(), 1);
    EXPECT_GT(f.button->scaleX(), 0.9f);
    f.tweens.update(260);
    EXPECT_NEAR(f.button->scaleX(), 0.9f, 1e-4);
    EXPECT_NEAR(f.button->scaleY(), 0.9f, 1e-4);
    // Shrinking keeps the centre where it was.
    const rt::Rectangle b = f.button->getBounds(f.stage.get());
    EXPECT_NEAR(b.x + b.width / 2, 250, 1e-3);
    // 100 wide at scale 0.9 is 90, running from 205 to 295 around the centre 250.
    EXPECT_NEAR(b.width, 90, 1e-3);
    f.up(250, 320);
    f.button->validate();
    f.tweens.update(510);
    EXPECT_NEAR(f.button->scaleX(), 1, 1e-4);
}

// setActive(false) changes only the look. The button still reports taps and plays its sound, so a
// listener that must not act while it is inactive has to check for that itself.
TEST(FendraButton, InactiveIsFrozenButStillTaps) {
    ButtonFixture f;
    f.down(250, 320);
    f.button->validate();
    f.button->setActive(false);  // while down: the disabled look wins
    f.button->validate();
    EXPECT_EQ(f.button->currentState(), rt::ButtonState::Disabled);
    // Kept as a pointer, so that the later comparison proves the very same skin object is still
    // shown during a second press.
    rt::DisplayObject* off = f.button->currentSkin();
    f.up(250, 320);
    EXPECT_EQ(f.taps, 1);
    EXPECT_EQ(f.clicks, 1);
    // Lets a tween left from the first press run out, so the scale noted next is a settled one to
    // compare with.
    f.tweens.update(1000);
    const float scale = f.button->scaleX();
    f.down(250, 320);
    f.button->validate();
    f.tweens.update(600);
    EXPECT_FLOAT_EQ(f.button->scaleX(), scale);  // no press look
    EXPECT_EQ(f.button->currentSkin(), off);
    f.up(250, 320);
    EXPECT_EQ(f.taps, 2);
    f.button->setActive(true);
    EXPECT_EQ(f.button->currentState(), rt::ButtonState::Up);
}

// The development layouts' buttons have one skin for every state: inactive, they dim;
// a skin with a disabled state of its own shows that instead.
TEST(FendraButton, InactiveLooksDisabled) {
    // This button has an icon and no skin selector, hence no state_disabled to show. Its parts are
    // drawn around the symbol's own origin, from (-50, -20) to (50, 20).
    ComponentFixture f(R"({"symbols":{
      "comp_fendrals_button_icon": {"type":"component","children":[
        {"name":"icon","type":"image","texture":"btn","x":-50,"y":-20,"width":100,"height":40},
        {"name":"label","type":"text","x":-50,"y":-12,"width":100,"height":24,"text":"确定"}]},
      "spr_screen": {"type":"sprite","children":[
        {"name":"btn_ok","type":"component","symbol":"comp_fendrals_button_icon","x":200,"y":300}]}}})");
    // The sprite returned by show() is a temporary here, but the stage keeps it as a child, so the
    // raw button pointer stays valid as long as f.
    auto* plain = f.show("spr_screen")->getButton("btn_ok");
    ButtonFixture own;
    // Both kinds of button go through the same steps, so the differing results below come from
    // their skins alone.
    for (FendraButton* b : {plain, own.button}) {
        ASSERT_NE(b, nullptr);
        b->validate();
        EXPECT_FALSE(b->looksDisabled());
        b->setActive(false);
        b->validate();
    }
    EXPECT_TRUE(plain->looksDisabled());
    EXPECT_FALSE(own.button->looksDisabled()) << "its state_disabled skin is its disabled look";
    plain->setActive(true);
    plain->validate();
    EXPECT_FALSE(plain->looksDisabled());
}

TEST(FendraButton, BadgeFollowsTheCountSignal) {
    ButtonFixture f;
    ShowCountSignal counts;
    auto badge = std::make_shared<ShowSprite>(f.lib->buildSprite("spr_badge"));
    int calls = 0;
    // The callback belongs to the "all" message, while messages of the chosen type, "hero", are
    // dealt with by the badge itself.
    f.button->enableShowCount(counts, ShowSprite::HERO, [&](ShowSprite&) { ++calls; }, badge);
    EXPECT_EQ(calls, 1);  // the reaction runs once at once with "all"
    f.button->validate();
    EXPECT_EQ(badge->parent(), f.button);
    EXPECT_FLOAT_EQ(badge->x(), 70);
    // The second argument selects the full look, seen in isMan. A "hero" message does not run the
    // callback, so calls stays at 1.
    counts.dispatch("hero", true, false);
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(badge->isMan);
    EXPECT_EQ(calls, 1);
    f.tap(250, 320);
    EXPECT_TRUE(badge->visible());  // the full look stays
    counts.dispatch("hero", false, false);
    f.tap(250, 320);
    EXPECT_FALSE(badge->visible());  // the new look goes on a tap
    counts.dispatch("hero", false, false);
    // With the third argument true the badge ends up hidden, even right after a message that did
    // not ask for that.
    counts.dispatch("hero", false, true);
    EXPECT_FALSE(badge->visible());
    // A type the button was not set up for must leave its badge alone.
    counts.dispatch("item", false, false);
    EXPECT_FALSE(badge->visible());
    counts.dispatch("all", false, false);
    EXPECT_EQ(calls, 2);
}

TEST(FendraCheck, AlwaysToggles) {
    ButtonFixture f;
    auto* check = f.screen->getCheck("chk");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(f.screen->getButton("chk"), nullptr);  // a check box is a button too
    EXPECT_TRUE(check->isToggle());
    // The check box stands at (0, 500) and is 100 x 40, so this is its middle. A second tap at the
    // same point must undo the first.
    f.tap(50, 520);
    EXPECT_TRUE(check->isSelected());
    f.tap(50, 520);
    EXPECT_FALSE(check->isSelected());
    try {
        // Caught by hand and not with EXPECT_THROW because the message is checked too. FAIL()
        // leaves the test if nothing is thrown.
        check->setToggle(false);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CheckBox isToggle must always be true.");
    }
}

// No skin: the box of the icon selector and the caption beside it are the check box.
TEST(FendraCheck, ATickIconAndItsCaptionSideBySideBothTakeTheTap) {
    ButtonFixture f;
    auto* check = f.screen->getCheck("chk_caption");
    ASSERT_NE(check, nullptr);
    const rt::Rectangle b = check->getBounds(f.stage.get());
    // The width 460 is the caption's x of 60 plus its width of 400. The height is that of the 48
    // box, as the caption ends at 8 + 32 = 40.
    EXPECT_EQ(b, (rt::Rectangle{0, 600, 460, 48}));
    ASSERT_NE(check->labelRenderer(), nullptr);
    EXPECT_FLOAT_EQ(check->labelRenderer()->x(), 60);
    // Each state has its own icon object, so comparing the returned pointers tells the states
    // apart. validate() must come first for the icon to follow the latest selection.
    auto look = [&] {
        check->validate();
        return check->currentIcon();
    };
    const rt::DisplayObject* unticked = look();
    ASSERT_NE(unticked, nullptr);
    EXPECT_FLOAT_EQ(unticked->x(), 0);
    f.tap(300, 620);  // on the caption
    EXPECT_TRUE(check->isSelected());
    EXPECT_NE(look(), unticked);
    f.tap(20, 620);  // on the box
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(look(), unticked);
}

// The bar stands at (0, 800) with tabs 110 apart and 100 wide, so x 160 is the middle of tab 1 and
// x 270 that of tab 2. An index of -1 means that no tab is selected.
TEST(FendraTab, StartsWithNoTabAndSelectsOnTap) {
    ButtonFixture f;
    auto* tab = f.screen->getTab("tabs");
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(f.screen->getSprite("tabs"), nullptr);
    EXPECT_EQ(tab->toggleGroup.numItems(), 3);
    EXPECT_EQ(tab->toggleGroup.selectedIndex(), -1);
    f.tap(110 + 50, 820);
    EXPECT_EQ(tab->toggleGroup.selectedIndex(), 1);
    auto* b1 = tab->toggleGroup.getItemAt(1);
    b1->validate();
    EXPECT_EQ(b1->currentSkin(), tab->toggleGroup.getItemAt(1)->currentSkin());
    f.tap(220 + 50, 820);
    EXPECT_EQ(tab->toggleGroup.selectedIndex(), 2);
    // The group holds one selection, so choosing tab 2 has to release tab 1.
    EXPECT_FALSE(b1->isSelected());
}

// A check box also counts as a button, so the tab bar has to refuse it explicitly. The error comes
// while the component is being built, before anything is shown.
TEST(FendraTab, CheckBoxesInATabBarAreALayoutError) {
    ComponentFixture f(kLayout);
    EXPECT_THROW(f.lib->buildComponent("comp_fendrals_tab_checks"), std::logic_error);
}
