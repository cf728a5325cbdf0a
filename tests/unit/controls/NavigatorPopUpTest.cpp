/*
 * Checks how full-size screens replace one another and how pop-ups stack, block touches and close.
 * A ScreenNavigator swaps screens at once by itself; a transition manager attached to it spreads
 * the swap over frames, during which both screens are its children. PopUpManager puts pop-ups and
 * their overlays into one root sprite, so the tests read its child order and count. Callout is
 * shown through that manager and places itself against an origin. Time passes only through
 * TouchDriver's frames(), at 16 ms each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/controls/Callout.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/controls/ScreenTransitions.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "TouchDriver.h"

using namespace rt;

namespace {
// The quad covers the driver's 720 by 1280 stage.
std::shared_ptr<Sprite> screen(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->addChild(std::make_shared<Quad>(720, 1280));
    return s;
}
}  // namespace

TEST(ScreenNavigator, NewScreenArrivesBeforeTheOldLeavesAndFades) {
    TouchDriver d;
    auto nav = std::make_shared<ScreenNavigator>();
    d.stage->addChild(nav);
    // The manager is handed the navigator by reference, so it is declared after nav and destroyed
    // before the local pointer lets go of it.
    ScreenFadeTransitionManager fade(*nav, 0.25);
    auto a = screen("a"), b = screen("b");
    nav->addScreen("a", a);
    nav->addScreen("b", b);
    std::vector<std::string> log;
    auto c1 = a->onRemovedFromStage().add([&] { log.push_back("a left"); });
    auto c2 = b->onAddedToStage().add([&] { log.push_back("b came"); });
    auto c3 = nav->onTransitionStart().add([&] { log.push_back("start"); });
    auto c4 = nav->onTransitionComplete().add([&] { log.push_back("complete"); });
    nav->showScreen("a");
    // 320 ms outlast the 0.25 s fade, so the first screen has settled. Clearing the log then
    // leaves just the events of the change to b.
    d.frames(20);
    log.clear();
    EXPECT_EQ(nav->showScreen("b"), b.get());
    EXPECT_EQ(nav->activeScreenID(), "b");
    EXPECT_TRUE(nav->isTransitioning());
    // The old screen stays a child until the fade ends, as both have to be drawn meanwhile.
    EXPECT_EQ(a->parent(), nav.get());
    // 80 ms of 250, so b is partly faded in. The 20 frames below bring the total to 400 ms.
    d.frames(5);
    EXPECT_GT(b->alpha(), 0);
    EXPECT_LT(b->alpha(), 1);
    d.frames(20);
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FLOAT_EQ(b->alpha(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b came", "start", "a left", "complete"}));
    // An unknown id gives null and leaves the current screen alone.
    EXPECT_EQ(nav->showScreen("missing"), nullptr);
    EXPECT_EQ(nav->activeScreenID(), "b");
}

TEST(ScreenNavigator, AScreenShownWhileTheOldOneLeavesWithoutATransitionIsTheOneLeft) {
    TouchDriver d;
    auto nav = std::make_shared<ScreenNavigator>();
    d.stage->addChild(nav);
    auto a = screen("a"), b = screen("b"), c = screen("c");
    nav->addScreen("a", a);
    nav->addScreen("b", b);
    nav->addScreen("c", c);
    nav->showScreen("a");
    // Whoever hears the old screen leave may change the screen again at once.
    auto onLeave = a->onRemovedFromStage().addOnce([&] { nav->showScreen("c"); });
    // The calls nest: this one removes a, whose listener shows c before this call has returned.
    // The inner call is the newer wish, so the outer one must not put b back as the active screen
    // when it resumes.
    nav->showScreen("b");
    EXPECT_EQ(nav->activeScreenID(), "c");
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(c->parent(), nav.get());
    // A screen that was passed over must be left fully opaque, ready to be shown later.
    EXPECT_FLOAT_EQ(b->alpha(), 1);
}

TEST(ScreenNavigator, SlidingStackPushesLeftAndPopsRight) {
    TouchDriver d;
    auto nav = std::make_shared<ScreenNavigator>();
    d.stage->addChild(nav);
    ScreenSlidingStackTransitionManager slide(*nav, 0.5);
    auto a = screen("a"), b = screen("b");
    nav->addScreen("a", a);
    nav->addScreen("b", b);
    nav->showScreen("a");
    nav->showScreen("b");
    d.frames(3);
    EXPECT_LT(a->x(), 0);  // pushed: the old one goes left
    EXPECT_GT(b->x(), 0);
    d.frames(60);
    EXPECT_FLOAT_EQ(b->x(), 0);
    // The stack holds the ids beneath the active screen, not the active one itself.
    EXPECT_EQ(slide.stack(), std::vector<std::string>{"a"});
    // The id is found in the stack, so this counts as going back: b leaves to the right and a
    // enters from the left.
    nav->showScreen("a");  // back
    d.frames(3);
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(a->x(), 0);
    // A second change mid-way finishes the first and leaves the screens in place.
    nav->showScreen("b");
    d.frames(60);
    EXPECT_FLOAT_EQ(a->x(), 0);
    EXPECT_FLOAT_EQ(b->x(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(PopUpManager, ModalOverlayTakesTouchesAndLeavesWithItsPopUp) {
    TouchDriver d;
    auto root = std::make_shared<Sprite>();
    d.stage->addChild(root);
    auto under = std::make_shared<Quad>(720, 1280);
    root->addChild(under);
    int underTouches = 0;
    auto c = under->onTouch().add([&](TouchEvent&) { ++underTouches; });
    PopUpManager popUps;
    popUps.setRoot(root);
    popUps.setOverlayFactory([] {
        auto q = std::make_shared<Quad>(100, 100, 0);
        q->setAlpha(0.5f);
        return q;
    });
    auto box = std::make_shared<Quad>(200, 100);
    popUps.addPopUp(box);
    // Centred on the stage: (720 - 200) / 2 = 260 and (1280 - 100) / 2 = 590.
    EXPECT_FLOAT_EQ(box->x(), 260);
    EXPECT_FLOAT_EQ(box->y(), 590);
    EXPECT_EQ(root->numChildren(), 3);
    // Children are the quad under it, the overlay, then the box. The overlay must sit directly
    // below its pop-up to cover what is underneath and not the pop-up.
    auto* overlay = dynamic_cast<Quad*>(root->getChildAt(1));
    ASSERT_NE(overlay, nullptr);
    // The factory made it 100 wide; the manager stretches it to the stage.
    EXPECT_FLOAT_EQ(overlay->quadWidth(), 720);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.5f);
    d.tap(10, 10);
    EXPECT_EQ(underTouches, 0);

    auto clear = std::make_shared<Quad>(50, 50);
    popUps.addPopUp(clear, true, false, &PopUpManager::defaultNoAlphaOverlayFactory);
    // The second pop-up brings an overlay of its own, at index 3 after the first pair, made by the
    // factory passed in this call instead of the shared one.
    EXPECT_FLOAT_EQ(root->getChildAt(3)->alpha(), 0);
    EXPECT_EQ(popUps.allPop().size(), 2u);
    EXPECT_TRUE(popUps.isTopLevelPopUp(clear.get()));
    EXPECT_FALSE(popUps.isTopLevelPopUp(box.get()));

    box->removeFromParent();  // closing itself takes its overlay along
    EXPECT_EQ(popUps.allPop().size(), 1u);
    // Five children less the box and its overlay leave the quad, the second overlay and the second
    // pop-up.
    EXPECT_EQ(root->numChildren(), 3);
    popUps.removeAllPopUp();
    EXPECT_TRUE(popUps.allPop().empty());
    EXPECT_EQ(root->numChildren(), 1);
    d.tap(10, 10);
    EXPECT_EQ(underTouches, 2);  // began and ended
}

TEST(Callout, SitsBelowItsOriginAndClosesOnATouchOutside) {
    TouchDriver d;
    auto root = std::make_shared<Sprite>();
    d.stage->addChild(root);
    PopUpManager popUps;
    popUps.setRoot(root);
    auto origin = std::make_shared<Quad>(100, 50);
    origin->setPosition(300, 200);
    root->addChild(origin);
    auto arrow = std::make_shared<Quad>(20, 10);
    auto callout = Callout::show(popUps, std::make_shared<Quad>(200, 80), *origin, CalloutDirection::Any, false);
    callout->setArrowSkins(arrow, nullptr, nullptr, nullptr);
    // The arrow was set after show() had placed the callout, so the place is worked out again with
    // the arrow's size.
    callout->positionRelativeToOrigin();
    EXPECT_EQ(callout->placedDirection(), CalloutDirection::Down);
    // Centred on the origin: 300 + 50 - 100 = 250. The top is the origin's bottom at 250 plus the
    // arrow's height of 10.
    EXPECT_FLOAT_EQ(callout->x(), 250);
    EXPECT_FLOAT_EQ(callout->y(), 260);
    EXPECT_TRUE(arrow->visible());
    // In the callout's own coordinates: the origin's centre is 100 from its left edge, less half
    // the arrow's width of 20.
    EXPECT_FLOAT_EQ(arrow->x(), 90);
    int closes = 0;
    auto c = callout->onClose().add([&] { ++closes; });
    d.tap(300, 300);  // on the callout
    EXPECT_EQ(closes, 0);
    d.tap(10, 1000);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popUps.isPopUp(callout.get()));
    EXPECT_EQ(callout->parent(), nullptr);

    // Near the bottom edge it goes above.
    origin->setPosition(300, 1200);
    auto up = Callout::show(popUps, std::make_shared<Quad>(200, 80), *origin);
    // Below, it would end at 1250 + 80 = 1330, past the stage's 1280. This callout has no arrow,
    // so it ends right at the origin: 1200 - 80 = 1120.
    EXPECT_EQ(up->placedDirection(), CalloutDirection::Up);
    EXPECT_FLOAT_EQ(up->y(), 1120);
}
