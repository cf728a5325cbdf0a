/*
 * Drives buttons with simulated touches and checks what they report: taps, states, skins, toggle
 * selection and the look when disabled. Most tests put a button on a TouchDriver's stage, play a
 * gesture in stage coordinates and compare a counter fed by onTriggered(). The last one paints a
 * stage by hand and reads the pixels back. Tables of cases build a new scene for each row, so no
 * press, count or state carries over to the next.
 */
#include <gtest/gtest.h>

#include "runtime/controls/Button.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/ToggleGroup.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Quad.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "TouchDriver.h"

using namespace rt;

namespace {

// One button at (100, 100) with a 100 by 50 skin, so it covers x 100 to 200 and y 100 to 150, with
// (150, 125) at its centre. The handler captures this, so a scene must stay where it was built.
struct ButtonScene : TouchDriver {
    std::shared_ptr<Button> button = std::make_shared<Button>();
    int taps = 0;
    Connection c;
    ButtonScene() {
        button->setDefaultSkin(std::make_shared<Quad>(100, 50));
        button->setPosition(100, 100);
        stage->addChild(button);
        c = button->onTriggered().add([this] { ++taps; });
    }
};

// A named gesture and the number of taps it should produce. The plain function pointer means the
// lambdas can't capture anything; they work only through the driver they are given.
struct Gesture {
    const char* name;
    void (*run)(TouchDriver&);
    int taps;
};

}  // namespace

TEST(Button, TapFiresOnlyOnReleaseInside) {
    const Gesture cases[] = {
        {"tap inside", [](TouchDriver& d) { d.tap(150, 125); }, 1},
        {"press, no release yet", [](TouchDriver& d) { d.down(150, 125); }, 0},
        {"drag out and release outside", [](TouchDriver& d) { d.drag(150, 125, 400, 400); }, 0},
        {"drag out and back in", [](TouchDriver& d) {
             d.down(150, 125);
             d.move(400, 400);
             d.move(160, 130);
             d.up(160, 130);
         }, 1},
        {"press outside, release inside", [](TouchDriver& d) {
             d.down(10, 10);
             d.up(150, 125);
         }, 0},
        {"two taps", [](TouchDriver& d) {
             d.tap(150, 125);
             d.tap(120, 110);
         }, 2},
    };
    for (auto& g : cases) {
        ButtonScene s;
        g.run(s);
        EXPECT_EQ(s.taps, g.taps) << g.name;
    }
}

// A row drawn wholly by its icon: the icon takes no touches and reaches far below the
// 100 by 50 skin; a tap anywhere on it is the button's, a tap beside it is not.
TEST(Button, AnIconReachingBeyondTheSkinTakesTapsForTheButton) {
    // Stage points. With the button at (100, 100), the 200 by 300 icon reaches to (300, 400):
    // (295, 395) is just inside that corner, while x = 320 and y = 420 are each 20 past an edge.
    struct Case {
        const char* where;
        float x, y;
        int taps;
    };
    const Case cases[] = {
        {"on the skin", 150, 125, 1},
        {"on the icon below the skin", 150, 280, 1},
        {"on the icon's far corner", 295, 395, 1},
        {"beside the icon", 320, 280, 0},
        {"below the icon", 150, 420, 0},
    };
    // The expected taps are the same for both settings: an icon that takes touches itself must not
    // keep them from the button.
    for (bool touchable : {false, true}) {
        for (const auto& c : cases) {
            ButtonScene s;
            auto icon = std::make_shared<Quad>(200, 300);
            s.button->setIconPosition("manual");
            s.button->setIconTouchable(touchable);
            s.button->setDefaultIcon(icon);
            s.tap(c.x, c.y);
            EXPECT_EQ(s.taps, c.taps) << c.where << (touchable ? ", touchable icon" : "");
        }
    }
}

TEST(Button, StatesFollowTheTouch) {
    ButtonScene s;
    s.down(150, 125);
    EXPECT_EQ(s.button->currentState(), ButtonState::Down);
    // Leaving the button with the finger still down shows Up again, and coming back shows Down
    // without a new press.
    s.move(500, 500);
    EXPECT_EQ(s.button->currentState(), ButtonState::Up);
    s.move(150, 125);
    EXPECT_EQ(s.button->currentState(), ButtonState::Down);
    s.up(150, 125);
    EXPECT_EQ(s.button->currentState(), ButtonState::Up);
    s.button->setEnabled(false);
    EXPECT_EQ(s.button->currentState(), ButtonState::Disabled);
    s.tap(150, 125);
    EXPECT_EQ(s.taps, 1);  // only the release before it was disabled
}

TEST(Button, SkinFollowsStateAndSitsAtTheBottom) {
    ButtonScene s;
    auto up = std::make_shared<Quad>(100, 50), down = std::make_shared<Quad>(100, 50);
    s.button->setSkin(ButtonState::Up, up);
    s.button->setSkin(ButtonState::Down, down);
    s.button->setLabel("OK");
    // The skin is read only after validate(), which brings the button up to date without a frame
    // being drawn.
    s.button->validate();
    EXPECT_EQ(s.button->currentSkin(), up.get());
    s.down(150, 125);
    s.button->validate();
    EXPECT_EQ(s.button->currentSkin(), down.get());
    // Child 0 is drawn first, so the new skin lies under the label even though it came in later.
    // The skin it replaces must leave the tree, or both would be drawn.
    EXPECT_EQ(s.button->getChildAt(0), down.get());
    EXPECT_EQ(up->parent(), nullptr);
    EXPECT_FLOAT_EQ(s.button->actualWidth(), 100);
}

TEST(Button, ToggleFlipsOnTapAndGroupKeepsOne) {
    TouchDriver d;
    ToggleGroup group;
    std::shared_ptr<Button> b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = std::make_shared<Button>();
        b[i]->setDefaultSkin(std::make_shared<Quad>(100, 50));
        b[i]->setToggle(true);
        // The buttons stand side by side, 100 wide each, so a tap at x = 250 hits index 2 and one
        // at x = 150 hits index 1.
        b[i]->setPosition(float(i) * 100, 0);
        d.stage->addChild(b[i]);
        group.addItem(b[i]);
    }
    EXPECT_EQ(group.selectedIndex(), 0);  // a required selection takes the first
    // Code may still clear the selection with -1, although a tap on the selected button can't.
    group.setSelectedIndex(-1);
    EXPECT_EQ(group.selectedIndex(), -1);
    EXPECT_FALSE(b[0]->isSelected());
    int changes = 0;
    // Connected after the setup, so only the taps count: to 2, then to 1, then a repeat that
    // changes nothing, which makes 2.
    auto c = group.onChange().add([&] { ++changes; });
    d.tap(250, 20);
    EXPECT_EQ(group.selectedIndex(), 2);
    d.tap(150, 20);
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_FALSE(b[2]->isSelected());
    d.tap(150, 20);  // the selected one stays selected
    EXPECT_TRUE(b[1]->isSelected());
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_EQ(changes, 2);
}

TEST(Button, DragInsideAScrollerIsNoTap) {
    TouchDriver d;
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(300, 300);
    auto button = std::make_shared<Button>();
    button->setDefaultSkin(std::make_shared<Quad>(300, 1000));
    scroller->addContent(button);
    d.stage->addChild(scroller);
    int taps = 0;
    auto c = button->onTriggered().add([&] { ++taps; });
    // The finger goes up from 250 to 100, so the content scrolls by 150. The button is 1000 tall
    // in a 300 view, which leaves 700 to scroll, and the end is not reached.
    d.drag(150, 250, 150, 100);
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 150);
    d.tap(150, 150);
    EXPECT_EQ(taps, 1);
    // Small jitter under the threshold is still a tap.
    d.drag(150, 150, 153, 155, 3);
    EXPECT_EQ(taps, 2);
}

// A disabled button looks disabled: dimmed over what is behind it, unless its skin has a
// disabled look of its own. Probed in the pixels the headless renderer draws.
TEST(Button, DisabledDimsUnlessTheSkinHasItsOwnDisabledLook) {
    // The dimmed colour is the skin at half strength over black: 0x30, 0x80, 0xd0 become 0x18,
    // 0x40, 0x68.
    struct Case {
        const char* what;
        bool ownDisabledSkin, enabled;
        std::uint32_t rgb;
    } cases[] = {
        {"enabled", false, true, 0x3080d0},
        {"disabled, one skin for all states", false, false, 0x184068},
        {"disabled, a disabled skin of its own", true, false, 0x808080},
        {"enabled again", false, true, 0x3080d0},
    };
    for (const auto& c : cases) {
        auto stage = std::make_shared<Stage>(40, 20);
        auto button = std::make_shared<Button>();
        button->setDefaultSkin(std::make_shared<Quad>(40, 20, 0x3080d0));
        if (c.ownDisabledSkin) button->setSkin(ButtonState::Disabled, std::make_shared<Quad>(40, 20, 0x808080));
        stage->addChild(button);
        // Each case passes through the disabled state first, so the enabled ones also prove that
        // the dimming is taken off again.
        button->setEnabled(false);
        button->setEnabled(c.enabled);
        HeadlessRenderBackend backend(true);
        Painter painter(backend);
        painter.begin(40, 20, 0x000000);
        stage->draw(painter, {});
        painter.end();
        EXPECT_EQ(backend.pixel(20, 10) >> 8, c.rgb) << c.what;
        EXPECT_EQ(button->looksDisabled(), !c.enabled && !c.ownDisabledSkin) << c.what;
        EXPECT_FLOAT_EQ(button->alpha(), 1) << "the button's own alpha stays the game's";
    }
}
