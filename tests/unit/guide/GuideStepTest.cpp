/*
 * Runs GuideStep and GuideHoleOverlay on a real stage, pop-up manager and tween manager, with time
 * moved by hand. A test loads rows of the guide table, puts a screen on the root, then starts a
 * step and lets time pass. The step's links write what it sends, starts and changes into vectors,
 * and the assertions read those together with the callout and the overlay. The rows and the screen
 * must be there before the start, since the step asks for both through its links. The flags in
 * Config are static and outlive a fixture, so they are set again around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/command/system/GuideStep.h"
#include "game/ground/Config.h"
#include "game/manager/CsvManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseUI.h"
#include "game/ui/other/GuideHoleOverlay.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"

using game::GuideHoleOverlay;
using game::GuideStep;

namespace {

// Ends with a line break so that a body can follow directly. In
// "0,1,FakeScreen,0_2,press,,0,0,first,500,voice" the Condition is empty and the Delay is 500.
constexpr const char* kHeader = "c\r\nt\r\nID,NextID,Screen,FromIndex,Message,Condition,Goto,Goto2,Describe,Delay,Sound\r\n";

// A screen as the layouts make them: a content sprite holding two pictures and the
// button of the step (at 100,200, 120 by 60).
struct FakeScreen : game::BaseUI {
    // The order of the children matters: the path "0_2" in the rows means child 0 of the screen,
    // the content, and then child 2 of that, the button. Another picture added before the button
    // would shift it to "0_3", which one test relies on being absent.
    FakeScreen() {
        auto content = std::make_shared<rt::Sprite>();
        content->addChild(std::make_shared<rt::Quad>(720, 1280));
        content->addChild(std::make_shared<rt::Quad>(10, 10));
        button = std::make_shared<rt::Button>();
        button->setDefaultSkin(std::make_shared<rt::Quad>(120, 60));
        button->setPosition(100, 200);
        content->addChild(button);
        addChild(content);
        setSize(720, 1280);
    }
    std::shared_ptr<rt::Button> button;
};

// The type name is itself test data: a row names "FakePopUp" in its Screen column and the step
// must find the open pop-up by it.
struct FakePopUp : game::BaseUI {};

// A screen that waits for its assets before it builds (the base builds on entering the stage).
struct LoadingScreen : FakeScreen {
    // Left empty so that the base never gets to build, which keeps the screen unfinished however
    // long a test waits.
    void addedToStage() override {}
};

// Members are destroyed in reverse order, so the step goes before the screen, managers and stage
// its links point to. Keep it declared after them.
class GuideStepTest : public ::testing::Test {
protected:
    // Level 9 is the value the "Level:9" and "Level:10" conditions are measured against.
    void SetUp() override {
        game::Config::useGuide = true;
        game::Config::isGuide() = false;
        stage->addChild(root);
        popUps.setRoot(root);
        user.AvatarInfo = std::make_shared<game::SAvatarInfoToClient>();
        user.AvatarInfo->dwPlayerLevel = 9;
    }
    // A drawn step turns list scrolling off, so it is turned on again here for whatever test runs
    // next in the same process.
    void TearDown() override {
        game::Config::useGuide = true;
        game::Config::isGuide() = false;
        game::Config::listCouldScroll() = true;
    }
    void rows(const std::string& body) { csv.analysisCsv("Guide", kHeader + body); }
    // The screen the guide changes to: on a navigator (whose transition the test reports)
    // or off one.
    void screenOnNavigator(bool onNav) {
        screen = std::make_shared<FakeScreen>();
        root->addChild(screen);
        onNavigator = onNav;
        // The transition drops its completion callback, so the navigator stays in transition until
        // a test dispatches the signal itself. A second call within one test finds it still
        // changing and leaves that change alone.
        if (onNav && !nav.isTransitioning()) {
            // A change whose transition the test ends (or never ends).
            nav.setTransition([](rt::DisplayObject*, rt::DisplayObject*, std::function<void()>) {});
            nav.addScreen("fake", std::make_shared<rt::Sprite>());
            nav.showScreen("fake");
        }
    }
    GuideStep::Links links() {
        GuideStep::Links l;
        l.csv = &csv;
        l.stage = stage.get();
        l.tweens = &tweens;
        l.popUps = &popUps;
        l.user = &user;
        l.send = [this](std::int32_t id) { sent.push_back(id); };
        l.startStep = [this](std::int32_t id) { started.push_back(id); };
        // Any name but "FakeScreen" gives null, so a row naming something else gets no screen from
        // here.
        l.changeUI = [this](const std::string& name) -> game::BaseUI* {
            changed.push_back(name);
            return name == "FakeScreen" ? screen.get() : nullptr;
        };
        l.navigatorOf = [this](game::BaseUI&) { return onNavigator ? &nav : nullptr; };
        l.calloutContent = [](const std::string&) { return std::make_shared<rt::Quad>(200, 80); };
        return l;
    }
    // Replaces the previous step, but the recorded vectors and the finished count carry on. A test
    // that starts several steps clears them or expects the sum.
    void start(std::int32_t id) {
        step = std::make_unique<GuideStep>(links(), [this] { ++finished; });
        step->start(id);
    }
    void pass(int ms) { loop.advance(ms, 10); }
    // Goes through the stage and not straight to the button, so that hit testing decides whether
    // the overlay or the button gets the touch.
    void tap(float x, float y) {
        stage->processTouch(0, rt::TouchPhase::Began, x, y);
        stage->processTouch(0, rt::TouchPhase::Ended, x, y);
    }
    // The overlay is looked for among the direct children of the root because that is the pop-up
    // manager's root. Null means no hole is showing.
    GuideHoleOverlay* overlay() const {
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto* o = dynamic_cast<GuideHoleOverlay*>(root->getChildAt(i))) return o;
        return nullptr;
    }

    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::PopUpManager popUps;
    rt::ScreenNavigator nav;
    game::CsvManager csv;
    game::UserData user;
    std::shared_ptr<FakeScreen> screen;
    bool onNavigator = false;
    std::vector<std::int32_t> sent, started;
    std::vector<std::string> changed;
    std::unique_ptr<GuideStep> step;
    int finished = 0;
};

}  // namespace

struct StripCase {
    const char* name;
    rt::Rectangle hole;
    std::array<rt::Rectangle, 4> strips;  // left, top, right, bottom
};

TEST(GuideHoleOverlay, FourStripsCoverAllButTheHole) {
    const float W = 720, H = 1280;
    // The strips go round the hole like a pinwheel, without overlap. For the hole {100, 200, 120,
    // 60} the left one runs from the top down to 200 + 60 = 260, the top one starts at x 100 and
    // is 720 - 100 = 620 wide, the right one starts at 220 and goes down 1280 - 200 = 1080, and
    // the bottom one fills 220 by 1020 below the left. A hole on an edge gives a strip of zero
    // width or height, not a missing one.
    const StripCase cases[] = {
        {"inside", {100, 200, 120, 60}, {{{0, 0, 100, 260}, {100, 0, 620, 200}, {220, 200, 500, 1080}, {0, 260, 220, 1020}}}},
        {"left edge", {0, 200, 120, 60}, {{{0, 0, 0, 260}, {0, 0, 720, 200}, {120, 200, 600, 1080}, {0, 260, 120, 1020}}}},
        {"whole top row", {0, 0, 720, 60}, {{{0, 0, 0, 60}, {0, 0, 720, 0}, {720, 0, 0, 1280}, {0, 60, 720, 1220}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuideHoleOverlay::strips(c.hole, W, H), c.strips);
        // Every point is covered by a strip exactly when it is outside the hole, and the
        // pop-up layer's sizing leaves the strips as they are.
        GuideHoleOverlay o(c.hole, W, H);
        o.setSize(W, H);
        // Samples at 5, 55, 105 and so on do not fall on an edge of these holes, whose sides are
        // at multiples of ten.
        for (float x = 5; x < W; x += 50)
            for (float y = 5; y < H; y += 50) {
                const bool inHole = x >= c.hole.x && x < c.hole.right() && y >= c.hole.y && y < c.hole.bottom();
                EXPECT_EQ(o.hitTest({x, y}) != nullptr, !inHole) << x << "," << y;
            }
    }
}

TEST_F(GuideStepTest, DrawnAfterTheNamedDelayOnANavigatorOrAPopUpScreen) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,500,voice\r\n");
    struct Case {
        bool onNavigator;
        int drawnAtMs;
    };
    // The row asks for 500 ms. Off a navigator the step draws at 600, the 100 ms also seen with a
    // delay of 0. On a navigator whose transition does not report, it draws at 1200.
    for (const Case c : {Case{true, 1200}, Case{false, 600}}) {
        SCOPED_TRACE(c.onNavigator ? "navigator" : "pop-up");
        screenOnNavigator(c.onNavigator);
        start(0);
        EXPECT_EQ(changed.back(), "FakeScreen");
        EXPECT_FALSE(stage->touchable());
        // Looks 20 ms before the expected moment and 20 ms after it, so drawing too early fails as
        // well as drawing too late.
        pass(c.drawnAtMs - 20);
        EXPECT_EQ(step->callout(), nullptr);
        pass(40);
        ASSERT_NE(step->callout(), nullptr);
        EXPECT_TRUE(stage->touchable());
        EXPECT_EQ(step->element(), screen->button.get());
        EXPECT_EQ(step->hole(), (rt::Rectangle{100, 200, 120, 60}));
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->hole(), step->hole());
        EXPECT_FALSE(game::Config::listCouldScroll());
        // Both cases share one fixture. The scroll flag has to be true again, or the second case
        // would pass on the value the first one left.
        popUps.removeAllPopUp();
        game::Config::listCouldScroll() = true;
        root->removeChild(screen.get());
    }
}

TEST_F(GuideStepTest, NavigatorTransitionDrawsAtOnce) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,500,\r\n");
    screenOnNavigator(true);
    start(0);
    pass(50);
    // Reports the end of the transition at 50 ms, long before the 1200 ms the step would otherwise
    // wait. The named delay must be gone as well, or it would still be pending after the step has
    // been drawn.
    nav.onTransitionComplete().dispatch();
    ASSERT_NE(step->callout(), nullptr);
    EXPECT_FALSE(tweens.isActive(GuideStep::kDelayName));
}

TEST_F(GuideStepTest, ANavigatorThatChangedWithoutATransitionDrawsAtOnceWhileTweensAreStopped) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,500,\r\n");
    // Built by hand because screenOnNavigator(true) would leave the navigator in transition, the
    // very thing this case must not have.
    screen = std::make_shared<FakeScreen>();
    root->addChild(screen);
    onNavigator = true;  // on `nav`, which is not changing
    // At scale 0 a tweened delay does not run down, so a callout after 50 ms proves that the step
    // did not wait on one.
    tweens.setTimeScale(0);  // as while the opening story shows
    start(0);
    pass(50);
    ASSERT_NE(step->callout(), nullptr);
    EXPECT_TRUE(stage->touchable());
    EXPECT_FALSE(tweens.isActive(GuideStep::kDelayName));
    tweens.setTimeScale(1);
}

TEST_F(GuideStepTest, AModalPopUpOverTheScreenHoldsTheStepUntilItCloses) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    auto report = std::make_shared<rt::Quad>(300, 200);
    popUps.addPopUp(report, true);
    start(0);
    // Twenty times the 100 ms a step with no delay needs, so the missing callout is due to the
    // pop-up and not to time.
    pass(2000);
    EXPECT_EQ(step->callout(), nullptr) << "nothing points past the report's overlay";
    EXPECT_TRUE(stage->touchable()) << "the report takes its own tap";
    popUps.removePopUp(report.get());
    pass(200);
    ASSERT_NE(step->callout(), nullptr);
    EXPECT_EQ(step->element(), screen->button.get());
}

TEST_F(GuideStepTest, StoppedWhileHeldByAModalPopUpItDrawsNothingWhenThePopUpCloses) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    auto report = std::make_shared<rt::Quad>(300, 200);
    popUps.addPopUp(report, true);
    start(0);
    pass(500);
    step->stop();  // the session ended under the report
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game::Config::isGuide());
    // Closing the pop-up is what resumes a held step, so it must find nothing left to resume: no
    // callout, no pop-up, no second finish and no next step.
    popUps.removePopUp(report.get());
    pass(500);
    EXPECT_EQ(step->callout(), nullptr);
    EXPECT_EQ(popUps.numPopUps(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(started.empty());
}

TEST_F(GuideStepTest, OnlyATapInTheHoleCompletesTheStep) {
    // Row 0 leads to row 1, and row 1 has NextID 0, which means the end and not a return to row 0.
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n1,0,FakeScreen,0_2,again,,1,0,second,0,\r\n");
    screenOnNavigator(false);
    int pressed = 0;
    auto c = screen->button->onTriggered().add([&] { ++pressed; });
    start(0);
    pass(200);
    ASSERT_NE(step->callout(), nullptr);
    tap(600, 1000);  // outside the hole: blocked by the overlay
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(started.empty());
    // The middle of the button, 100 + 60 and 200 + 30. The button's own handler runs too, so the
    // overlay lets the touch through rather than answering for it.
    tap(160, 230);  // on the button
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(started, std::vector<std::int32_t>{1});
    EXPECT_TRUE(popUps.allPop().empty());
    EXPECT_TRUE(game::Config::listCouldScroll());

    // The last step (NextID 0) ends with the end marker.
    started.clear();
    // The link only records the id of the next step, so the test has to start it itself.
    start(1);
    pass(200);
    tap(160, 230);
    EXPECT_EQ(sent, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(started, std::vector<std::int32_t>{GuideStep::kEndMarker});
    start(GuideStep::kEndMarker);  // no row: the guide stops quietly
    EXPECT_EQ(sent.back(), GuideStep::kEndMarker);
    EXPECT_FALSE(game::Config::isGuide());
    // Two changes for three starts: the end marker is sent but changes no screen.
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(GuideStepTest, OffGuideSendsNothing) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    game::Config::useGuide = false;
    start(0);
    // The wait rules out a delayed start as well as an immediate one.
    pass(2000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(popUps.allPop().empty());
}

TEST_F(GuideStepTest, ConditionsThatDoNotHoldShowNothing) {
    struct Case {
        std::int32_t id;
        const char* condition;
        bool holds;
    };
    const Case cases[] = {
        {10, "Level:10", false}, {11, "Level:9", true}, {12, "Fight:0", true}, {13, "Fight:1", false}, {14, "", true}};
    std::string body;
    for (const auto& c : cases)
        body += std::to_string(c.id) + ",0,FakeScreen,0_2,press," + c.condition + ",0,0,step,0,\r\n";
    // Star is a kind of condition the step does not know. It gets a row of its own outside the
    // table of cases because starting it throws.
    body += "15,0,FakeScreen,0_2,press,Star:3,0,0,step,0,\r\n";
    rows(body);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        screenOnNavigator(false);
        sent.clear();
        changed.clear();
        start(c.id);
        // The id is sent even when the condition fails; only the screen change and the drawing are
        // held back.
        EXPECT_EQ(sent, std::vector<std::int32_t>{c.id});
        EXPECT_EQ(game::Config::isGuide(), c.holds);
        EXPECT_EQ(changed.empty(), !c.holds);
        pass(200);
        EXPECT_EQ(step->callout() != nullptr, c.holds);
        popUps.removeAllPopUp();
        root->removeChild(screen.get());
    }
    EXPECT_THROW(start(15), std::runtime_error);
}

TEST_F(GuideStepTest, APendingRequestRepeatsTheStartWhenAnswered) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    user.raise();
    start(0);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(started.empty());
    // The answer repeats the start through the startStep link, with the same id and without any
    // time passing.
    user.lower();
    EXPECT_EQ(started, std::vector<std::int32_t>{0});
}

TEST_F(GuideStepTest, AMissingPathEndsTheGuideWithOneWrongLine) {
    // The content has children 0 to 2, so index 3 leads nowhere.
    rows("0,1,FakeScreen,0_3,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    testsupport::LogCapture log;
    start(0);
    pass(200);
    EXPECT_EQ(step->callout(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(log.count("Wrong", "新手引导"), 1u);
    // The guide is ended by starting the end marker, not the row's NextID of 1.
    EXPECT_EQ(started, std::vector<std::int32_t>{GuideStep::kEndMarker});
}

TEST_F(GuideStepTest, ADisabledButtonMovesOnAfterASecond) {
    // The empty Message is what hides the callout, which still exists as an object.
    rows("0,1,FakeScreen,0_2,,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    screen->button->setEnabled(false);
    start(0);
    pass(200);
    ASSERT_NE(step->callout(), nullptr);
    EXPECT_FALSE(step->callout()->visible());  // no text: only the overlay shows
    EXPECT_NE(overlay(), nullptr);
    // The clock is now at 1050 ms, just short of 100 + 1000. The next 100 ms take it past that.
    pass(850);  // drawn at 0.1 s: a second later it moves on
    EXPECT_TRUE(started.empty());
    pass(100);
    EXPECT_EQ(started, std::vector<std::int32_t>{1});
}

TEST_F(GuideStepTest, AStepOnAPopUpFindsItByClassName) {
    // With an empty FromIndex the step points at the first child of the pop-up. That pop-up is
    // modal, yet it does not hold the step, because it is the step's own screen.
    rows("0,1,FakePopUp,,press,,0,0,first,0,\r\n");
    auto pop = std::make_shared<FakePopUp>();
    pop->addChild(std::make_shared<rt::Sprite>());
    pop->setSize(300, 300);
    popUps.addPopUp(pop, true, true);
    start(0);
    pass(200);
    EXPECT_EQ(step->element(), pop->getChildAt(0));
}

TEST_F(GuideStepTest, AScreenWhoseAssetsFailEndsTheStepWithOneWrongLine) {
    rows("0,1,LoadingScreen,0_2,press,,0,0,first,0,\r\n");
    auto loading = std::make_shared<LoadingScreen>();
    root->addChild(loading);
    auto l = links();
    // The fixture's link knows only FakeScreen, so this test swaps it and creates the step without
    // start().
    l.changeUI = [&](const std::string&) -> game::BaseUI* { return loading.get(); };
    testsupport::LogCapture log;
    step = std::make_unique<GuideStep>(std::move(l), [this] { ++finished; });
    step->start(0);
    pass(5000);  // still building: the step waits, the stage untouchable
    EXPECT_FALSE(stage->touchable());
    EXPECT_EQ(finished, 0);
    // Leaving the stage unbuilt is how the step learns of the failure. It finishes within this
    // call and, unlike with a missing path, does not start the end marker.
    root->removeChild(loading.get());  // the load failed: the screen goes back
    EXPECT_EQ(log.count("Wrong", "没有建成"), 1u);
    EXPECT_TRUE(stage->touchable());
    EXPECT_FALSE(game::Config::isGuide());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(started.empty());
}

TEST_F(GuideStepTest, StoppedWhileDrawnItLeavesNothingAndStartsNoNextStep) {
    rows("0,1,FakeScreen,0_2,press,,0,0,first,0,\r\n");
    screenOnNavigator(false);
    start(0);
    pass(200);
    ASSERT_NE(step->callout(), nullptr);
    ASSERT_TRUE(game::Config::isGuide());
    // A drawn step has made the stage touchable again, so without this line the later check would
    // pass even if stop() did not restore it.
    stage->setTouchable(false);  // as while a step waits for its screen
    step->stop();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(popUps.allPop().empty());
    EXPECT_TRUE(stage->touchable());
    EXPECT_FALSE(game::Config::isGuide());
    EXPECT_TRUE(game::Config::listCouldScroll);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(started.empty());
    // A second stop must be harmless: the finished callback has run once and does not run again.
    step->stop();
    EXPECT_EQ(finished, 1);
}
