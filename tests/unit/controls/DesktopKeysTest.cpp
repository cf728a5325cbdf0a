// Desktop conventions of the controls: Tab between the inputs on screen, Enter for the
// default button, the mouse wheel for the scroller under the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/controls/Button.h"
#include "runtime/controls/FocusManager.h"
#include "runtime/controls/List.h"
#include "runtime/controls/Panel.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "TouchDriver.h"

using namespace rt;

namespace {

// Adds a 300 by 40 input at x 100 to the parent; y is in the parent's own coordinates.
std::shared_ptr<TextInput> input(const char* name, float y, DisplayObjectContainer& parent) {
    auto in = std::make_shared<TextInput>();
    in->setName(name);
    in->setSize(300, 40);
    in->setPosition(100, y);
    parent.addChild(in);
    return in;
}

// Gives "-" when nothing has the focus, so a failed check prints a readable name and no null is
// followed.
std::string focused(FocusManager& f) { return f.focus() ? f.focus()->name() : "-"; }

// A form: inputs in display order "a", "nested" (inside a sprite), "b", and inputs that
// Tab never reaches: hidden, read-only, disabled, under a cover, and off the stage.
struct Form : TouchDriver {
    // The stage belongs to the base class, which is built before the members, so it exists by the
    // time the manager takes it.
    FocusManager focus{*stage};
    std::vector<std::shared_ptr<DisplayObject>> keep;
    Form() {
        keep.push_back(input("a", 100, *stage));
        auto group = std::make_shared<Sprite>();
        stage->addChild(group);
        keep.push_back(input("nested", 160, *group));
        auto hidden = input("hidden", 220, *stage);
        hidden->setVisible(false);
        auto readOnly = input("readOnly", 280, *stage);
        readOnly->setEditable(false);
        auto disabled = input("disabled", 340, *stage);
        disabled->setEnabled(false);
        keep.push_back(input("b", 400, *stage));
        auto covered = input("covered", 900, *stage);
        auto cover = std::make_shared<Quad>(720, 200, 0x000000);
        // Spans y 850 to 1050 over a width of 720 and is added after the input at y 900 to 940, so
        // it lies on top and hides it whole.
        cover->setY(850);
        stage->addChild(cover);
        keep.insert(keep.end(), {hidden, readOnly, disabled, covered, cover});
    }
};

}  // namespace

TEST(DesktopKeys, TabWalksTheInputsOnScreenInDisplayOrder) {
    Form f;
    // The steps are one continuous walk, each starting from the focus the last one left. The first
    // Shift+Tab stands on "a" and so wraps back to "b".
    struct Step {
        int modifiers;
        const char* focus;
    } steps[] = {
        {0, "a"}, {0, "nested"}, {0, "b"}, {0, "a"},  // wraps round
        {DisplayEngine::kShift, "b"}, {DisplayEngine::kShift, "nested"},
    };
    for (auto& s : steps) {
        f.focus.pressKey(FocusManager::kTab, s.modifiers);
        EXPECT_EQ(focused(f.focus), s.focus);
    }
    f.focus.clearFocus();
    f.focus.pressKey(FocusManager::kTab, DisplayEngine::kShift);
    EXPECT_EQ(focused(f.focus), "b") << "Shift+Tab from no focus takes the last";
}

TEST(DesktopKeys, TabWithNoInputOnScreenDoesNothing) {
    TouchDriver d;
    FocusManager focus(*d.stage);
    // The stage is not empty: a button on it shows that Tab stops at inputs and not at just any
    // control.
    auto button = std::make_shared<Button>();
    button->setDefaultSkin(std::make_shared<Quad>(100, 50));
    d.stage->addChild(button);
    EXPECT_FALSE(focus.moveFocus(1));
    focus.pressKey(FocusManager::kTab);
    EXPECT_EQ(focus.focus(), nullptr);
}

namespace {
// An input, a default button and an ordinary one, none overlapping, with a counter for each. The
// second button is there to show that Enter never presses one that is not the default.
struct Buttons : TouchDriver {
    FocusManager focus{*stage};
    std::shared_ptr<TextInput> name = input("name", 100, *stage);
    // These call a member function during construction. It uses only the stage from the base
    // class, so it doesn't depend on members that are not built yet.
    std::shared_ptr<Button> ok = button(900), other = button(1000);
    int okTaps = 0, otherTaps = 0, enters = 0;
    // Declared last and so destroyed first, while the controls and the counters its handlers use
    // still exist.
    ConnectionBag conns;
    Buttons() {
        ok->setDefaultButton(true);
        conns += ok->onTriggered().add([this] { ++okTaps; });
        conns += other->onTriggered().add([this] { ++otherTaps; });
        conns += name->onEnter().add([this] { ++enters; });
    }
    std::shared_ptr<Button> button(float y) {
        auto b = std::make_shared<Button>();
        b->setDefaultSkin(std::make_shared<Quad>(200, 60));
        // The skin is 200 wide, so x 260 centres it on a 720 wide stage: 260 + 200 + 260.
        b->setPosition(260, y);
        stage->addChild(b);
        return b;
    }
};
}  // namespace

TEST(DesktopKeys, EnterPressesTheDefaultButtonOnScreen) {
    struct Case {
        const char* what;
        void (*setUp)(Buttons&);
        int okTaps;
    } cases[] = {
        {"no focus", [](Buttons&) {}, 1},
        {"from the focused input", [](Buttons& b) { b.name->setFocus(); }, 1},
        {"disabled", [](Buttons& b) { b.ok->setEnabled(false); }, 0},
        {"hidden", [](Buttons& b) { b.ok->setVisible(false); }, 0},
        {"not the default", [](Buttons& b) { b.ok->setDefaultButton(false); }, 0},
        {"under a modal overlay",
         [](Buttons& b) { b.stage->addChild(std::make_shared<Quad>(720, 1280, 0x000000)); }, 0},
    };
    for (auto& c : cases) {
        Buttons b;
        c.setUp(b);
        // Taken before the key press, so that whatever Enter does to the focus can't change the
        // expected count.
        const bool hadFocus = b.focus.focus() != nullptr;
        b.focus.pressKey(FocusManager::kReturn);
        EXPECT_EQ(b.okTaps, c.okTaps) << c.what;
        EXPECT_EQ(b.otherTaps, 0) << c.what;
        // With the input focused, one key press does two things: the input reports Enter and the
        // default button is still pressed.
        EXPECT_EQ(b.enters, hadFocus ? 1 : 0) << c.what << ": the focused input hears Enter first";
    }
}

TEST(DesktopKeys, EnterPressesTheDefaultOfThePopUpOverTheScreen) {
    Buttons b;
    // Order matters here: the overlay is added after the screen's button and before the pop-up's,
    // so it covers the first and not the second. Both are default buttons, and the one that can be
    // reached wins.
    auto overlay = std::make_shared<Quad>(720, 1280, 0x000000);
    b.stage->addChild(overlay);
    auto popUpOk = b.button(600);
    popUpOk->setDefaultButton(true);
    int popUpTaps = 0;
    auto c = popUpOk->onTriggered().add([&] { ++popUpTaps; });
    // The keypad's Enter must act like Return, which the second half uses.
    b.focus.pressKey(FocusManager::kKeypadEnter);
    EXPECT_EQ(popUpTaps, 1);
    EXPECT_EQ(b.okTaps, 0);
    // The overlay has to go as well as the button, or it would still cover the screen's default.
    overlay->removeFromParent();
    popUpOk->removeFromParent();
    b.focus.pressKey(FocusManager::kReturn);
    EXPECT_EQ(b.okTaps, 1) << "the pop-up gone, the screen's default is back";
}

namespace {
// A list 300 wide and 400 high at y 100, with rows 40 high. The default 100 rows make about 4000
// of content, far more than the wheel tests scroll through.
std::shared_ptr<List> list(float x, DisplayObjectContainer& parent, int rows = 100) {
    auto l = std::make_shared<List>();
    l->setSize(300, 400);
    l->setPosition(x, 100);
    l->setItemRendererFactory([] {
        auto r = std::make_shared<DefaultListItemRenderer>();
        r->setDefaultSkin(std::make_shared<Quad>(300, 40));
        return r;
    });
    // The parentheses matter: braces would make a list of two items, the number and the string,
    // because std::any takes both.
    std::vector<std::any> items(std::size_t(rows), std::any(std::string("row")));
    l->setDataProvider(std::make_shared<ListCollection>(std::move(items)));
    parent.addChild(l);
    // Lays the list out at once, since the tests turn the wheel without running a frame first.
    l->validate();
    return l;
}
}  // namespace

TEST(DesktopKeys, WheelScrollsOnlyTheScrollerUnderThePointer) {
    TouchDriver d;
    auto left = list(0, *d.stage), right = list(400, *d.stage);
    // The turns add up, so each row gives the positions after all turns so far. The lists cover x
    // 0 to 300 and 400 to 700. Turning back by 5 from 3 steps would pass the top, so the position
    // stops at 0.
    struct Turn {
        float x, y, dy;
        bool taken;
        float left, right;  // vertical positions after the turn
    } turns[] = {
        {150, 300, -1, true, Scroller::kWheelStep, 0},       // towards the user: further down
        {150, 300, -2, true, 3 * Scroller::kWheelStep, 0},
        {550, 300, -1, true, 3 * Scroller::kWheelStep, Scroller::kWheelStep},
        {150, 300, 5, true, 0, Scroller::kWheelStep},        // back up, stops at the top
        {350, 300, -1, false, 0, Scroller::kWheelStep},      // the gap between the lists
        {150, 900, -1, false, 0, Scroller::kWheelStep},      // below them
    };
    for (auto& t : turns) {
        EXPECT_EQ(d.stage->processWheel(t.x, t.y, 0, t.dy), t.taken) << t.x << "," << t.y;
        EXPECT_FLOAT_EQ(left->verticalScrollPosition(), t.left) << t.x << "," << t.y;
        EXPECT_FLOAT_EQ(right->verticalScrollPosition(), t.right) << t.x << "," << t.y;
    }
    // Far past the end on purpose; the position the list settles on is read back and not worked
    // out here.
    right->setScrollPosition(0, 1e6f);
    const float bottom = right->verticalScrollPosition();
    EXPECT_TRUE(d.stage->processWheel(550, 300, 0, -1)) << "at the end it still keeps the wheel";
    EXPECT_FLOAT_EQ(right->verticalScrollPosition(), bottom);
}

TEST(DesktopKeys, WheelGoesToTheInnermostScrollerThatCanMoveThatWay) {
    TouchDriver d;
    auto panel = std::make_shared<Panel>();
    // The panel shows 600 of 2000, so it can scroll down by 1400.
    panel->setSize(720, 600);
    d.stage->addChild(panel);
    panel->addContent(std::make_shared<Quad>(720, 2000, 0x808080));
    // A strip that only goes sideways, inside the panel.
    auto strip = std::make_shared<Panel>();
    strip->setSize(720, 100);
    strip->setY(100);
    strip->setVerticalScrollPolicy(ScrollPolicy::Off);
    strip->addContent(std::make_shared<Quad>(3000, 100, 0x404040));
    panel->addContent(strip);
    panel->validate();

    // The point (300, 400) lies below the strip, which covers y 100 to 200, so the panel takes
    // this turn.
    EXPECT_TRUE(d.stage->processWheel(300, 400, 0, -1));
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), Scroller::kWheelStep);
    // Brings the strip back to y 100 to 200 under the next pointer position, and lets the later
    // checks count from 0.
    panel->setScrollPosition(0, 0);
    // Over the strip a vertical wheel moves the strip sideways; a sideways one too.
    EXPECT_TRUE(d.stage->processWheel(300, 150, 0, -1));
    EXPECT_TRUE(d.stage->processWheel(300, 150, 2, 0));
    EXPECT_FLOAT_EQ(strip->horizontalScrollPosition(), 3 * Scroller::kWheelStep);
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), 0);
    // A panel whose content fits takes no wheel; the one around it does.
    auto fits = std::make_shared<Panel>();
    // Covers y 300 to 500 in the panel, so (50, 350) is over it. Its content is 100 by 100 in a
    // 200 by 200 view and leaves nothing to scroll.
    fits->setSize(200, 200);
    fits->setY(300);
    fits->addContent(std::make_shared<Quad>(100, 100, 0x202020));
    panel->addContent(fits);
    EXPECT_TRUE(d.stage->processWheel(50, 350, 0, -1));
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), Scroller::kWheelStep);
}

TEST(DesktopKeys, WheelMovesAPagingScrollerOnePageANotch) {
    TouchDriver d;
    auto pages = std::make_shared<Panel>();
    pages->setSize(720, 400);
    pages->setSnapToPages(true);
    pages->setVerticalScrollPolicy(ScrollPolicy::Off);
    // Four pages, so index 2 is not the last one and the result can't come from stopping at the
    // end.
    pages->addContent(std::make_shared<Quad>(720 * 4, 400, 0x808080));
    d.stage->addChild(pages);
    pages->validate();
    EXPECT_TRUE(d.stage->processWheel(360, 200, 0, -1));
    // The second notch must count from the page the first is heading for. Counted from the
    // position in mid-turn, it could end on page 1.
    EXPECT_TRUE(d.stage->processWheel(360, 200, 0, -1));  // while the first turn still runs
    // Lets the page animation finish, as the exact position is checked next.
    d.frames(60);
    EXPECT_EQ(pages->horizontalPageIndex(), 2);
    EXPECT_FLOAT_EQ(pages->horizontalScrollPosition(), 2 * 720);
}

TEST(DesktopKeys, TheEngineTurnsWindowPixelsIntoStagePoints) {
    // A half-size window: the wheel at window pixel (75, 150) is over stage point (150, 300).
    DisplayEngine engine(360, 640);
    // Both axes scale by one half (360 / 720 and 640 / 1280), so the stage fills the window with
    // no margin to take off.
    engine.start(StageFit::compute(360, 640, 720, 1280));
    auto left = list(0, *engine.stage()), right = list(400, *engine.stage());
    engine.wheel(75, 150, 0, -1);
    EXPECT_FLOAT_EQ(left->verticalScrollPosition(), Scroller::kWheelStep);
    EXPECT_FLOAT_EQ(right->verticalScrollPosition(), 0);
}

TEST(DesktopKeys, TheEngineKeyboardCarriesTheModifiers) {
    DisplayEngine engine(720, 1280);
    engine.start(StageFit::compute(720, 1280, 720, 1280));
    FocusManager focus(*engine.stage());
    focus.connectKeyboard(engine);
    auto a = input("a", 100, *engine.stage()), b = input("b", 200, *engine.stage());
    // The key event carries only the key code; the modifiers are set on the engine beforehand and
    // read from there. Two plain Tabs go to "a" and then "b".
    engine.onKeyDown().dispatch(FocusManager::kTab);
    engine.onKeyDown().dispatch(FocusManager::kTab);
    EXPECT_EQ(focused(focus), "b");
    engine.setKeyModifiers(DisplayEngine::kShift);
    engine.onKeyDown().dispatch(FocusManager::kTab);
    // The modifiers stay set until changed, so they are cleared before the keys that follow.
    engine.setKeyModifiers(0);
    EXPECT_EQ(focused(focus), "a");
    // Typed text goes to the focused input, "a" after the Shift+Tab. Backspace then takes the "y"
    // off again, which shows that both kinds of event reach it.
    engine.onTextInput().dispatch("xy");
    engine.onKeyDown().dispatch(FocusManager::kBackspace);
    EXPECT_EQ(a->text(), "x");
}
