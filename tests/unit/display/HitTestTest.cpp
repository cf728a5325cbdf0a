/*
 * Checks how the display tree finds what lies under a point, routes touches, maps window pixels to
 * the stage and tells objects about the stage and its frames. The hit and most routing tests share
 * one scene whose objects are told apart by name. A touch takes its target when pressed, then its
 * events travel from that target up through the parents to the stage until it ends. Frame time
 * goes from the stage to listening objects in tree order, parents before children.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

using namespace rt;

namespace {

std::shared_ptr<Quad> named(float w, float h, const std::string& name) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    return q;
}

// A stage of 400x400 holding:
//  "back"    0..400 square, bottom-most
//  "group"   sprite at (100,100) scaled 2, holding "small" 0..20 at (10,10) -> stage 120..160
//  "spun"    50x10 quad, pivot at its centre, at (300,300), rotated 90 degrees -> stage 295..305 x 275..325
//  "ghost"   untouchable quad covering 0..200 x 0..50, on top of everything
//  "clip"    sprite clipped to 0..30 square at (0,300), holding "big" 0..100 square
//  "hidden"  invisible quad 350..400 x 0..50
struct Scene {
    StagePtr stage = std::make_shared<Stage>(400, 400);
    Scene() {
        stage->addChild(named(400, 400, "back"));
        auto group = std::make_shared<Sprite>();
        group->setName("group");
        group->setPosition(100, 100);
        group->setScale(2);
        auto small = named(20, 20, "small");
        small->setPosition(10, 10);
        group->addChild(small);
        stage->addChild(group);
        auto spun = named(50, 10, "spun");
        // The pivot is the point that `setPosition` places and that rotation turns about. With it
        // at the centre, a quarter turn swaps the half sizes 25 and 5 around (300,300).
        spun->setPivotX(25);
        spun->setPivotY(5);
        spun->setPosition(300, 300);
        spun->setRotation(std::numbers::pi_v<float> / 2);
        stage->addChild(spun);
        auto clip = std::make_shared<Sprite>();
        clip->setName("clip");
        clip->setPosition(0, 300);
        // The rectangle is in the sprite's own coordinates, so on the stage it covers 0..30 by
        // 300..330.
        clip->setClipRect(Rectangle{0, 0, 30, 30});
        clip->addChild(named(100, 100, "big"));
        stage->addChild(clip);
        auto hidden = named(50, 50, "hidden");
        hidden->setPosition(350, 0);
        hidden->setVisible(false);
        stage->addChild(hidden);
        auto ghost = named(200, 50, "ghost");
        // Added last and therefore on top, so a hit test that ignored this flag would return
        // "ghost" near the top left corner.
        ghost->setTouchable(false);
        stage->addChild(ghost);
    }
};

// The stage is recognised by its address because the scene gives it no name; a null result means
// that nothing was hit.
std::string nameAt(Stage& s, float x, float y) {
    DisplayObject* o = s.hitTest({x, y});
    if (!o) return "<none>";
    return o == &s ? "<stage>" : o->name();
}

}  // namespace

TEST(HitTest, FindsTheTopmostTouchableObjectThroughTransforms) {
    Scene scene;
    struct Case {
        float x, y;
        const char* expected;
    } cases[] = {
        {5, 5, "back"},        // under the untouchable ghost
        {130, 130, "small"},   // 100 + 2*10 .. 100 + 2*30
        {119, 130, "back"},    // just outside small's scaled bounds
        {159, 159, "small"},
        {161, 130, "back"},
        {300, 280, "spun"},    // rotated: now tall and thin
        {300, 324, "spun"},
        {315, 300, "back"},    // inside the unrotated quad's extent only
        {10, 310, "big"},      // inside the clip
        {50, 310, "back"},     // big reaches here but is clipped away
        {360, 10, "back"},     // hidden quad is skipped
    };
    for (auto& c : cases) EXPECT_EQ(nameAt(*scene.stage, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HitTest, UntouchableContainerHidesItsChildren) {
    Scene scene;
    auto* group = scene.stage->getChildByName("group");
    // `small` itself stays touchable, yet it can't be reached through its parent, and the point
    // falls through to "back".
    group->setTouchable(false);
    EXPECT_EQ(nameAt(*scene.stage, 130, 130), "back");
    group->setTouchable(true);
    EXPECT_EQ(nameAt(*scene.stage, 130, 130), "small");
}

TEST(HitTest, BoundsFollowTransforms) {
    Scene scene;
    auto* group = static_cast<Sprite*>(scene.stage->getChildByName("group"));
    // The group's only child is `small`. In stage coordinates its left edge is 100 + 2*10 = 120
    // and its width 2*20 = 40.
    Rectangle r = group->getChildAt(0)->getBounds(scene.stage.get());
    EXPECT_FLOAT_EQ(r.x, 120);
    EXPECT_FLOAT_EQ(r.width, 40);
    auto* spun = scene.stage->getChildByName("spun");
    Rectangle s = spun->getBounds(scene.stage.get());
    // A quarter turn in float is not exact, so these values are compared with a tolerance.
    EXPECT_NEAR(s.x, 295, 1e-3);
    EXPECT_NEAR(s.y, 275, 1e-3);
    EXPECT_NEAR(s.width, 10, 1e-3);
    EXPECT_NEAR(s.height, 50, 1e-3);
    // The middle of the top edge lies 25 above the pivot. Turned back by 90 degrees that is 25 to
    // the left of it, and with the pivot at (25,5) the local point is (0,5).
    Point local = spun->globalToLocal({300, 275});
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);
}

// Records which objects heard a touch event, with the phase of the object's touch.
struct Recorder {
    std::vector<std::string> heard;
    // Holds the connections, and is declared after `heard` so that it goes first: no listener is
    // left connected once the list is gone. The listeners hold `this`, so a recorder must not move
    // after `listen`.
    ConnectionBag bag;
    void listen(DisplayObject* o) {
        bag += o->onTouch().add([this, o](TouchEvent& e) {
            // Asks for the touch that concerns `o`; "?" would mark an event that carries none for
            // it.
            const Touch* t = e.getTouch(o);
            std::string phase = !t ? "?" : t->phase == TouchPhase::Began ? "began"
                                       : t->phase == TouchPhase::Moved   ? "moved"
                                       : t->phase == TouchPhase::Ended   ? "ended"
                                                                          : "stationary";
            heard.push_back((o->name().empty() ? std::string("stage") : o->name()) + ":" + phase);
        });
    }
};

TEST(TouchRouting, BubblesFromTheTargetAndStaysWithItUntilTheEnd) {
    Scene scene;
    auto* group = static_cast<Sprite*>(scene.stage->getChildByName("group"));
    auto* small = group->getChildAt(0);
    Recorder rec;
    rec.listen(small);
    rec.listen(group);
    rec.listen(scene.stage.get());
    // "back" lies under the pressed point but is not a parent of `small`, so it must hear nothing:
    // touches climb the tree, they do not sink through overlapping objects.
    rec.listen(scene.stage->getChildByName("back"));

    scene.stage->processTouch(0, TouchPhase::Began, 130, 130);
    scene.stage->processTouch(0, TouchPhase::Moved, 390, 390);  // far outside: still small's
    scene.stage->processTouch(0, TouchPhase::Ended, 390, 390);
    std::vector<std::string> expected{"small:began", "group:began", "stage:began", "small:moved", "group:moved",
                                      "stage:moved", "small:ended", "group:ended", "stage:ended"};
    EXPECT_EQ(rec.heard, expected);
    // The end of the touch must also release it, or its id would stay bound to `small`.
    EXPECT_EQ(scene.stage->activeTouches(), 0);
}

TEST(TouchRouting, UntouchableOverlayPassesTouchesToWhatIsBelowAndStopPropagationEnds) {
    Scene scene;
    auto* back = scene.stage->getChildByName("back");
    auto* ghost = scene.stage->getChildByName("ghost");
    Recorder rec;
    rec.listen(ghost);
    rec.listen(back);
    rec.listen(scene.stage.get());
    // Added to "back" after the recorder's listener. "back" is still heard, but the event does not
    // climb on to the stage. The ghost covers the point and hears nothing.
    auto stopper = back->onTouch().add([](TouchEvent& e) { e.stopPropagation(); });
    scene.stage->processTouch(3, TouchPhase::Began, 10, 10);
    EXPECT_EQ(rec.heard, (std::vector<std::string>{"back:began"}));
}

TEST(TouchRouting, SecondTouchRidesAlongAsStationaryAndMovesWithoutPressAreIgnored) {
    Scene scene;
    auto* group = static_cast<Sprite*>(scene.stage->getChildByName("group"));
    auto* small = group->getChildAt(0);
    auto* spun = scene.stage->getChildByName("spun");
    std::vector<std::pair<int, TouchPhase>> seenBySpun;
    auto c = spun->onTouch().add([&](TouchEvent& e) {
        for (auto& t : e.touches()) seenBySpun.emplace_back(t.id, t.phase);
    });
    // No press with id 9 came before, so this move has no target to go to.
    scene.stage->processTouch(9, TouchPhase::Moved, 300, 300);  // hover: nothing
    EXPECT_TRUE(seenBySpun.empty());
    scene.stage->processTouch(1, TouchPhase::Began, 300, 300);
    // This press is on `small`, yet `spun` hears of it because its own touch 1 is still down. The
    // event carries both touches, the changed one first and the unchanged one as stationary.
    scene.stage->processTouch(2, TouchPhase::Began, 130, 130);
    ASSERT_EQ(seenBySpun.size(), 3u);  // its own began, then both touches of the second event
    EXPECT_EQ(seenBySpun[1], (std::pair<int, TouchPhase>{2, TouchPhase::Began}));
    EXPECT_EQ(seenBySpun[2], (std::pair<int, TouchPhase>{1, TouchPhase::Stationary}));
    (void)small;
}

TEST(TouchRouting, EngineMapsWindowPixelsThroughTheFitFactor) {
    DisplayEngine engine(360, 640);
    // The window is half the stage size in both directions, so pixels are doubled. The quad covers
    // 600..700 by 1100..1200: 325 maps inside it and 290 does not.
    engine.start(StageFit::compute(360, 640, 720, 1280));
    auto q = named(100, 100, "q");
    q->setPosition(600, 1100);
    engine.stage()->addChild(q);
    int hits = 0;
    auto c = q->onTouch().add([&](TouchEvent&) { ++hits; });
    engine.pointer(0, TouchPhase::Began, 325, 575);  // stage 650,1150
    engine.pointer(0, TouchPhase::Ended, 325, 575);
    engine.pointer(0, TouchPhase::Began, 290, 575);  // stage 580: outside
    // The press and the release of the first touch; the press outside adds nothing.
    EXPECT_EQ(hits, 2);
}

TEST(StageEvents, ObserversHearBeforeTheObjectAndChildrenFollowTheirParent) {
    auto stage = std::make_shared<Stage>(100, 100);
    std::vector<std::string> order;
    auto a = stage->objectAdded().add([&](DisplayObject& o) { order.push_back("stage+" + o.name()); });
    auto r = stage->objectRemoved().add([&](DisplayObject& o) { order.push_back("stage-" + o.name()); });
    auto parent = std::make_shared<Sprite>();
    parent->setName("p");
    auto child = named(1, 1, "c");
    // Attached while the parent is off the stage, so both objects must enter together later on.
    parent->addChild(child);  // not on stage yet: nothing
    ConnectionBag bag;
    bag += parent->onAddedToStage().add([&] { order.push_back("p+"); });
    bag += child->onAddedToStage().add([&] { order.push_back("c+"); });
    bag += parent->onRemovedFromStage().add([&] { order.push_back("p-"); });
    bag += child->onRemovedFromStage().add([&] { order.push_back("c-"); });
    EXPECT_TRUE(order.empty());
    stage->addChild(parent);
    parent->removeFromParent();
    // Each object is finished before its children: first the stage's observers, then the object's
    // own listeners, then the next level down. Removal runs in the same order, parent first.
    EXPECT_EQ(order, (std::vector<std::string>{"stage+p", "p+", "stage+c", "c+", "stage-p", "p-", "stage-c", "c-"}));
    EXPECT_EQ(parent->stage(), nullptr);
    // The child is still attached to its parent, but it has left the stage with it.
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(StageEvents, EnterFrameReachesOnlyObjectsOnTheStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto on = named(1, 1, "on");
    auto off = named(1, 1, "off");
    stage->addChild(on);
    std::int64_t total = 0;
    int offCalls = 0;
    auto c1 = on->onEnterFrame().add([&](std::int64_t ms) { total += ms; });
    auto c2 = off->onEnterFrame().add([&](std::int64_t) { ++offCalls; });
    // Two frames of different length: 16 + 17 = 33 shows that each listener gets the time passed
    // in and that none is lost or repeated.
    stage->advanceTime(16);
    stage->advanceTime(17);
    EXPECT_EQ(total, 33);
    EXPECT_EQ(offCalls, 0);
}

TEST(StageFit, ContentScaleSwitchesAbove480Pixels) {
    // The window is scaled by the larger of 720/w and 1280/h, so the stage is never smaller than
    // the design size. For 480x800 these are 1.5 and 1.6, and 480 * 1.6 = 768. The first two rows
    // sit on either side of the width where the content scale changes.
    struct Case {
        float w, h, stageW, stageH;
        int scale;
    } cases[] = {{480, 800, 768, 1280, 1}, {481, 800, 769.6f, 1280, 2}, {640, 960, 853.333f, 1280, 2},
                 {1536, 2048, 960, 1280, 2}};
    for (auto& c : cases) {
        auto f = StageFit::compute(c.w, c.h, 720, 1280);
        EXPECT_NEAR(f.stageWidth, c.stageW, 0.01) << c.w;
        EXPECT_NEAR(f.stageHeight, c.stageH, 0.01) << c.w;
        EXPECT_EQ(f.contentScale, c.scale) << c.w;
    }
}

TEST(StageEvents, EnterFrameFollowsTheTreeAsListenersAndChildrenChange) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = named(1, 1, "a");
    auto b = std::make_shared<Sprite>();
    auto c = named(1, 1, "c");
    auto d = named(1, 1, "d");
    stage->addChild(a);
    stage->addChild(b);
    b->addChild(c);
    std::vector<std::string> order;
    // Runs one frame and returns a copy of the names in the order they were called.
    auto frame = [&] {
        order.clear();
        stage->advanceTime(16);
        return order;
    };
    using Names = std::vector<std::string>;
    std::vector<rt::Connection> conns;
    auto listen = [&](DisplayObject& o, std::string n) {
        // `n` is copied into the listener because the parameter ends with this call. Handles are
        // stored in order of listening, so index 0 is a, 1 is c, 2 is b and 3 is d.
        conns.push_back(o.onEnterFrame().add([&order, n](std::int64_t) { order.push_back(n); }));
    };
    listen(*a, "a");
    listen(*c, "c");
    EXPECT_EQ(frame(), (Names{"a", "c"}));
    // Moving `b` to the front takes its child along, so `c` is now called before `a` although `b`
    // itself doesn't listen yet.
    stage->setChildIndex(b.get(), 0);
    EXPECT_EQ(frame(), (Names{"c", "a"}));
    listen(*b, "b");  // joins while on the stage
    EXPECT_EQ(frame(), (Names{"b", "c", "a"}));
    a->removeFromParent();
    EXPECT_EQ(frame(), (Names{"b", "c"}));
    listen(*d, "d");  // listens before it is on the stage
    b->addChildAt(d, 0);
    // `a` kept its listener while it was off the stage and needs no new one; added at the end, it
    // is called last.
    stage->addChild(a);
    EXPECT_EQ(frame(), (Names{"b", "d", "c", "a"}));
    conns[1].disconnect();  // c stops listening
    EXPECT_EQ(frame(), (Names{"b", "d", "a"}));
    // A listener that moves an object during the frame: the change shows from the next one.
    conns.push_back(b->onEnterFrame().add([&](std::int64_t) { stage->setChildIndex(a.get(), 0); }));
    EXPECT_EQ(frame(), (Names{"b", "d", "a"}));
    // The move made in the previous frame now shows. The listener that made it runs again, but `a`
    // is already at index 0, and it records no name of its own.
    EXPECT_EQ(frame(), (Names{"a", "b", "d"}));
}
