/*
 * Checks TweenManager by feeding it milliseconds by hand and comparing property values, callback
 * traces and handle states with results worked out in advance. A test makes tweens with to() or
 * calls with delayedCall() and repeatCall(), then steps time with update(ms), so nothing depends
 * on real time. Two parameterised suites run tables: one of curve values, one of timing scripts
 * replayed against a fresh manager. Two further tests put the manager on a Loop with a
 * ManualClock, where the loop passes the time on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"

using rt::Prop;
using rt::TweenManager;
using rt::TweenStatus;

namespace {

// A target with fixed fields, as display objects will be.
struct Box : rt::TweenTarget {
    // x and y start at 0 and alpha at 1, so the tests can tell an untouched property from one that
    // has moved.
    double x = 0, y = 0, alpha = 1;
    // Returning false leaves out untouched and reports that the box has no such property.
    bool getTweenProperty(Prop p, double& out) const override {
        switch (p) {
            case Prop::X: out = x; return true;
            case Prop::Y: out = y; return true;
            case Prop::Alpha: out = alpha; return true;
            default: return false;
        }
    }
    void setTweenProperty(Prop p, double v) override {
        if (p == Prop::X) x = v;
        if (p == Prop::Y) y = v;
        if (p == Prop::Alpha) alpha = v;
    }
};

struct TransitionCase {
    const char* name;
    double at;        // fraction of the duration
    double expected;  // curve value there, from the textbook formulas
};

class TransitionAt : public ::testing::TestWithParam<TransitionCase> {};

// The first update lands on the sampled fraction of a 1 s tween, so at = 0.25 means update(250).
// The second adds a full second and overshoots the end. x must then equal 100 without tolerance,
// which a rounded curve result could miss.
TEST_P(TransitionAt, DrivesThePropertyAlongTheCurve) {
    const auto c = GetParam();
    TweenManager tw;
    Box box;
    tw.to(box, 1.0, {{Prop::X, 100}}, rt::TweenOptions().transition(c.name));
    tw.update(static_cast<std::int64_t>(c.at * 1000));
    EXPECT_NEAR(box.x, 100 * c.expected, 1e-6) << c.name;
    tw.update(1000);
    EXPECT_EQ(box.x, 100) << "ends exactly on the end value";
}

// Sample points are chosen where the curve gives a short number: ease-out expo at 0.2 is 1 - 2^-2
// = 0.75, and ease-in-out expo at 0.25 is half of 2^-5, or 1/64. The back and elastic rows leave
// the range 0 to 1, so overshoot must not be clamped. "EaseOutQuad" shows that letter case does
// not matter.
INSTANTIATE_TEST_SUITE_P(Tween, TransitionAt,
                         ::testing::Values(TransitionCase{"linear", 0.25, 0.25},
                                           TransitionCase{"", 0.1, 0.5},  // default: ease-out expo
                                           TransitionCase{"easeoutexpo", 0.2, 0.75},
                                           TransitionCase{"easeinexpo", 0.9, 0.5},
                                           TransitionCase{"easeinoutexpo", 0.25, 1.0 / 64},
                                           TransitionCase{"easeinquad", 0.5, 0.25},
                                           TransitionCase{"EaseOutQuad", 0.5, 0.75},
                                           TransitionCase{"easeinoutquad", 0.25, 0.125},
                                           TransitionCase{"easeincubic", 0.5, 0.125},
                                           TransitionCase{"easeoutcubic", 0.5, 0.875},
                                           TransitionCase{"easeinoutcubic", 0.25, 0.0625},
                                           TransitionCase{"easeoutback", 0.5, 1.0876975},
                                           TransitionCase{"easeinback", 0.5, -0.0876975},
                                           TransitionCase{"easeoutbounce", 0.5, 0.765625},
                                           TransitionCase{"easeoutelastic", 0.5, 1.015625},
                                           TransitionCase{"easeoutquint", 0.5, 0.96875}));

// An unknown name must not stop the tween. 100 ms is a tenth of the way, where the fallback curve
// gives 1 - 2^-1 = 0.5, hence 50, just as for the empty name in the table above.
TEST(Tween, UnknownTransitionIsLoggedAndEasesOutExponentially) {
    testsupport::LogCapture logs;
    TweenManager tw;
    Box box;
    tw.to(box, 1.0, {{Prop::X, 100}}, rt::TweenOptions().transition("wobble"));
    tw.update(100);
    EXPECT_NEAR(box.x, 50, 1e-6);
    EXPECT_TRUE(logs.contains("Wrong", "wobble"));
}

// Timing scripts: before each step an action runs, then update(ms); the trace of the
// calls that have run so far must then read `expect`.
struct Ctx {
    TweenManager tw;
    Box box;
    std::string trace;
    // The returned function holds this, so the Ctx must stay alive and in place while calls are
    // pending. The text is copied into the function.
    std::function<void()> mark(std::string s) {
        return [this, s] { trace += s; };
    }
};
// An empty before lets time pass with no action. expect is the whole trace so far, not what this
// step added, so repeating the same text in a later step proves that nothing fired again.
struct Step {
    std::int64_t ms;
    std::function<void(Ctx&)> before;
    std::string expect;
};
struct TimingCase {
    const char* name;
    std::vector<Step> steps;
};

class Timing : public ::testing::TestWithParam<TimingCase> {};

TEST_P(Timing, FiresWhenExpected) {
    Ctx ctx;
    int i = 0;
    for (const auto& s : GetParam().steps) {
        // Calling an empty std::function would throw bad_function_call.
        if (s.before) s.before(ctx);
        // The action comes before the update, so a call made in a step already counts that step's
        // milliseconds: a 1 s call made in a step of 999 needs just 1 more.
        ctx.tw.update(s.ms);
        EXPECT_EQ(ctx.trace, s.expect) << GetParam().name << ", step " << i;
        ++i;
    }
}

// Builds a step action that makes one named call. The lambda copies the two pointers, not the
// characters, so name and mark must be literals or otherwise live until the test runs, after the
// table has been built.
auto call(const char* name, double sec, const char* mark) {
    return [=](Ctx& c) { c.tw.delayedCall(name, sec, c.mark(mark)); };
}

// Steps mostly stop 1 ms short of the due time and then add that 1 ms, which pins the firing to
// the millisecond. With a pause, 400 + 599 + 1 make up the second and the frozen 5000 count for
// nothing. repeatCall with delay 0.3, count 2 and time 0.4 calls every 0.4 / 2 = 0.2 s after the
// delay, so at 500 and 700 ms.
INSTANTIATE_TEST_SUITE_P(
    Tween, Timing,
    ::testing::Values(
        TimingCase{"delay to the millisecond", {{999, call("a", 1.0, "a"), ""}, {1, {}, "a"}, {5000, {}, "a"}}},
        TimingCase{"zero delay runs inside the call", {{0, call("z", 0, "z"), "z"}}},
        TimingCase{"cancel takes every call of the name",
                   {{0,
                     [](Ctx& c) {
                         // Two calls share the name m, so cancel has to find both and not stop at
                         // the first. k, due at 1500 ms between them, must survive.
                         call("m", 1, "m")(c);
                         call("m", 2, "M")(c);
                         call("k", 1.5, "k")(c);
                     },
                     ""},
                    {500, [](Ctx& c) { c.tw.cancel("m"); }, ""},
                    {5000, {}, "k"}}},
        TimingCase{"pause freezes the remaining delay, resume goes on",
                   {{400, call("g", 1, "g"), ""},
                    {5000, [](Ctx& c) { c.tw.pause("g"); }, ""},
                    {599, [](Ctx& c) { c.tw.resume("g"); }, ""},
                    {1, {}, "g"}}},
        TimingCase{"pause by name leaves other names running",
                   {{1000,
                     [](Ctx& c) {
                         call("guide", 1, "g")(c);
                         call("other", 1, "o")(c);
                         // Paused before any time passes, so "guide" keeps its whole second while
                         // "other" runs out at 1000 ms.
                         c.tw.pause("guide");
                     },
                     "o"}}},
        TimingCase{"time scale 0 freezes, 1 resumes",
                   {{500, call("a", 1, "a"), ""},
                    {100000, [](Ctx& c) { c.tw.setTimeScale(0); }, ""},
                    {499, [](Ctx& c) { c.tw.setTimeScale(1); }, ""},
                    {1, {}, "a"}}},
        TimingCase{"time scale 2 runs twice as fast",
                   {{499,
                     [](Ctx& c) {
                         // At scale 2 the 499 ms of the step count as 998, and the next 1 ms
                         // brings the call to its 1000.
                         c.tw.setTimeScale(2);
                         call("a", 1, "a")(c);
                     },
                     ""},
                    {1, {}, "a"}}},
        TimingCase{"remove all kills named and target calls; later calls work",
                   {{100,
                     [](Ctx& c) {
                         call("a", 1, "a")(c);
                         // Tied to the box instead of a name; removeAll() has to reach this kind
                         // as well.
                         c.tw.delayedCall(c.box, 1, c.mark("b"));
                     },
                     ""},
                    {5000, [](Ctx& c) { c.tw.removeAll(); }, ""},
                    {500, call("c", 0.5, "c"), "c"}}},
        TimingCase{"repeat call spreads its calls evenly after the delay",
                   {{499, [](Ctx& c) { c.tw.repeatCall("fuhuo", 0.3, 2, 0.4, c.mark("r")); }, ""},
                    {1, {}, "r"},
                    {199, {}, "r"},
                    {1, {}, "rr"},
                    {1000, {}, "rr"}}},
        TimingCase{"repeat call with no delay and no time runs every call at once",
                   {{0, [](Ctx& c) { c.tw.repeatCall("n", 0, 3, 0, c.mark("r")); }, "rrr"}}},
        TimingCase{"a call made in a callback first moves at the next update",
                   {{5000,
                     [](Ctx& c) {
                         // The 5000 ms update overshoots this call by 4900 ms, yet b receives none
                         // of the surplus. It needs 100 ms of its own, as the steps of 99 and 1
                         // show.
                         c.tw.delayedCall("a", 0.1, [&c] {
                             c.trace += "a";
                             c.tw.delayedCall("b", 0.1, c.mark("b"));
                         });
                     },
                     "a"},
                    {99, {}, "a"},
                    {1, {}, "ab"}}}));

TEST(Tween, CallbackExceptionIsLoggedAndOthersRun) {
    testsupport::LogCapture logs;
    TweenManager tw;
    bool second = false;
    // Both calls fall due in the same update and the throwing one was made first, so the second
    // flag shows that an exception neither leaves update() nor cuts its pass short.
    tw.delayedCall("a", 1, [] { throw std::runtime_error("tween boom"); });
    tw.delayedCall("b", 1, [&] { second = true; });
    tw.update(1000);
    EXPECT_TRUE(second);
    EXPECT_TRUE(logs.contains("Wrong", "tween boom"));
}

TEST(Tween, StatusGoesNotStartedDelayedStartedDone) {
    TweenManager tw;
    Box box;
    // One second of delay, then one of motion. The samples are taken at 0, 500, 1100 and 2100 ms
    // in total, one in each state.
    auto h = tw.to(box, 1, {{Prop::X, 10}}, rt::TweenOptions().delay(1));
    EXPECT_EQ(h.status(), TweenStatus::NotStarted);
    tw.update(500);
    EXPECT_EQ(h.status(), TweenStatus::Delayed);
    tw.update(600);
    EXPECT_EQ(h.status(), TweenStatus::Started);
    EXPECT_TRUE(tw.isActive(box));
    tw.update(1000);
    // The handle still answers although the manager no longer counts the tween, so a status may be
    // asked after the end.
    EXPECT_EQ(h.status(), TweenStatus::Done);
    EXPECT_FALSE(tw.isActive(box));
    EXPECT_EQ(tw.size(), 0u);
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    TweenManager tw;
    Box box;
    tw.to(box, 1, {{Prop::X, 100}}, rt::TweenOptions().delay(1).transition("linear"));
    tw.update(500);
    // Moved by hand during the delay. A start value read in to() would be 0 and give 50 at the end
    // of the test instead of 75.
    box.x = 50;
    // One update spans the end of the delay: 500 ms finish it and the other 500 must carry over
    // into the motion.
    tw.update(1000);  // started at 1000 from 50, half way at 1500
    EXPECT_DOUBLE_EQ(box.x, 75);
}

TEST(Tween, NewTweenOfAPropertyReplacesTheRunningOneOfThatProperty) {
    TweenManager tw;
    Box box;
    bool firstDone = false;
    tw.to(box, 1, {{Prop::X, 100}, {Prop::Y, 100}}, rt::TweenOptions().transition("linear").onComplete([&] { firstDone = true; }));
    tw.update(500);
    // x stands at 50 here. A tween without delay starts inside to(), so x passes to the new one at
    // once, while the first loses only that property.
    tw.to(box, 1, {{Prop::X, 0}}, rt::TweenOptions().transition("linear"));
    tw.update(250);
    EXPECT_DOUBLE_EQ(box.x, 37.5);  // only the new tween drives x: 50 -> 0, a quarter on
    EXPECT_DOUBLE_EQ(box.y, 75);    // the first keeps y
    // At 1000 ms in all the first tween reaches its end and completes, since y was left to it. x
    // is half way from 50 to 0.
    tw.update(250);
    EXPECT_TRUE(firstDone) << "the first still runs for y";
    EXPECT_DOUBLE_EQ(box.y, 100);
    EXPECT_DOUBLE_EQ(box.x, 25);
}

// More properties than a tween holds inline: a missing one is dropped when it starts,
// later tweens take some away, the rest keep their own start and end.
TEST(Tween, ManyPropertiesStartLoseSomeAndFinishInOrder) {
    testsupport::LogCapture logs;
    TweenManager tw;
    rt::TweenTarget target;
    std::vector<double> v = {0, 10, 20, 30, 40, 50};
    // The tweens read and write the vector's own elements through these bindings, so v must not be
    // resized while they are in use.
    for (int i = 0; i < 6; ++i) target.bindTweenProperty(rt::customProp(i), v[std::size_t(i)]);
    bool firstDone = false;
    tw.to(target, 1,
          {{rt::customProp(0), 100}, {rt::customProp(1), 110}, {rt::customProp(9), 1}, {rt::customProp(2), 120},
           {rt::customProp(3), 130}, {rt::customProp(4), 140}, {rt::customProp(5), 150}},
          rt::TweenOptions().transition("linear").onComplete([&] { firstDone = true; }));
    // Checked before any update: the tween has no delay, so it starts, and finds nothing bound to
    // customProp(9), inside to().
    EXPECT_TRUE(logs.contains("Wrong", "109"));
    tw.update(500);
    // Value i runs from 10 * i to 100 + 10 * i, so half way each has gained 50.
    EXPECT_EQ(v, (std::vector<double>{50, 60, 70, 80, 90, 100}));
    // Takes the last property and one near the front, in another order than the first tween lists
    // them. The rest must keep their own start and end pairs.
    tw.to(target, 1, {{rt::customProp(5), 0}, {rt::customProp(1), 0}}, rt::TweenOptions().transition("linear"));
    tw.update(250);
    // At 750 ms the kept values have gained 75, as in 20 -> 95. Values 1 and 5 are a quarter of
    // the way from 60 and 100 down to 0, so 45 and 75.
    EXPECT_EQ(v, (std::vector<double>{75, 45, 95, 105, 115, 75}));
    tw.update(250);
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(v, (std::vector<double>{100, 30, 120, 130, 140, 50}));
    // This takes over the four values whose tween has ended; the second tween still has 500 ms to
    // go for 1 and 5. After 1000 ms all six are at 0.
    tw.to(target, 1, {{rt::customProp(0), 0}, {rt::customProp(2), 0}, {rt::customProp(3), 0}, {rt::customProp(4), 0}});
    tw.update(1000);
    EXPECT_EQ(v, (std::vector<double>{0, 0, 0, 0, 0, 0}));
}

TEST(Tween, TweenLeftWithNoPropertyIsKilledWithoutItsCompletion) {
    TweenManager tw;
    Box box;
    bool firstDone = false;
    auto first = tw.to(box, 1, {{Prop::Alpha, 0}}, rt::TweenOptions().onComplete([&] { firstDone = true; }));
    tw.update(100);
    // Takes the only property the first tween has, which leaves that one nothing to drive.
    tw.to(box, 0.5, {{Prop::Alpha, 1}});
    tw.update(1);
    // Done stands for a killed tween as well as a finished one; only the completion callback tells
    // them apart.
    EXPECT_EQ(first.status(), TweenStatus::Done);
    tw.update(2000);
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(box.alpha, 1);
}

TEST(Tween, DelayedTweenReplacesOnlyOnceItStarts) {
    // Two motions of one line made at once: in, then out a second later.
    TweenManager tw;
    Box box;
    bool inDone = false, outDone = false;
    tw.to(box, 0.1, {{Prop::Y, 100}}, rt::TweenOptions().onComplete([&] { inDone = true; }));
    // If this took y over when made, the first motion would die and inDone would stay false. The
    // delay of 1000 ms and the motion of 100 end together with the second update, at 1100.
    tw.to(box, 0.1, {{Prop::Y, 0}}, rt::TweenOptions().delay(1).onComplete([&] { outDone = true; }));
    tw.update(100);
    EXPECT_TRUE(inDone);
    EXPECT_EQ(box.y, 100);
    tw.update(1000);
    EXPECT_TRUE(outDone);
    EXPECT_EQ(box.y, 0);
}

TEST(Tween, DestroyedTargetTakesItsTweensAndCallsWithIt) {
    TweenManager tw;
    auto box = std::make_unique<Box>();
    int updates = 0, completions = 0;
    tw.to(*box, 1, {{Prop::X, 100}}, rt::TweenOptions().onUpdate([&] { ++updates; }).onComplete([&] { ++completions; }));
    tw.delayedCall(*box, 0.8, [&] { ++completions; });
    tw.update(500);
    const int before = updates;
    box.reset();
    // Passes both the call due at 800 ms and the tween's end at 1000, so completions would rise if
    // either had outlived the box.
    tw.update(1000);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tw.size(), 0u);
}

TEST(Tween, TargetDestroyedByItsOwnCallback) {
    TweenManager tw;
    auto box = std::make_unique<Box>();
    bool completed = false;
    // The update runs past the end, so completion would be due in the same pass. Once onUpdate has
    // destroyed the target, the manager must neither touch it nor go on to onComplete.
    tw.to(*box, 1, {{Prop::X, 100}, {Prop::Y, 100}}, rt::TweenOptions().onUpdate([&] { box.reset(); }).onComplete([&] { completed = true; }));
    tw.update(2000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(box, nullptr);
}

TEST(Tween, CancelOfATargetLeavesOthers) {
    TweenManager tw;
    Box a, b;
    tw.to(a, 1, {{Prop::X, 100}});
    tw.to(b, 1, {{Prop::X, 100}});
    // Cancelling leaves the value where it stands: a.x stays 0 and does not jump to 100.
    tw.cancel(a);
    tw.update(1000);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 100);
}

// One target, two managers (the story's pause stops one of them): each keeps to its own.
TEST(Tween, TwoManagersOnOneTargetEachActOnTheirOwnTweens) {
    TweenManager paused, steady;
    Box box;
    paused.to(box, 1, {{Prop::X, 100}});
    steady.to(box, 1, {{Prop::Alpha, 0}});
    paused.setTimeScale(0);
    paused.update(500);
    steady.update(500);
    EXPECT_EQ(box.x, 0);
    // Half way along the default curve 2^-5 of the distance is left, so alpha is about 0.03, still
    // above 0.
    EXPECT_GT(box.alpha, 0);
    EXPECT_LT(box.alpha, 1);
    paused.cancel(box);
    EXPECT_FALSE(paused.isActive(box));
    EXPECT_TRUE(steady.isActive(box));
    steady.update(500);
    EXPECT_EQ(box.alpha, 0);
    // No update of this manager follows the cancel, so size() stops counting a cancelled tween
    // without waiting for one.
    EXPECT_EQ(paused.size(), 0u);
    EXPECT_EQ(steady.size(), 0u);
}

TEST(Tween, BoundPropertyAndUpdateCallback) {
    TweenManager tw;
    rt::TweenTarget counter;
    double value = 0;
    counter.bindTweenProperty(rt::customProp(1), value);
    std::vector<int> shown;
    tw.to(counter, 1, {{rt::customProp(1), 1000}},
          rt::TweenOptions().transition("linear").onUpdate([&] { shown.push_back(static_cast<int>(value)); }));
    tw.update(250);
    tw.update(250);
    // 1100 ms in all, past the end: value is held at 1000, and onUpdate still runs for the last
    // step, after the value has been written.
    tw.update(600);
    EXPECT_EQ(shown, (std::vector<int>{250, 500, 1000}));
}

TEST(Tween, LoopDrivenCallNeverFiresEarly) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    TweenManager tw(loop);
    std::int64_t madeAt = -1, firedAt = -1;
    auto t = loop.setTimeout(5, [&] {
        madeAt = loop.now();
        // Due at 1005. The frame at 1004 is only 999 ms after the call was made, so firing there
        // would be early; 1007 is the first frame past it.
        tw.delayedCall("d", 1.0, [&] { firedAt = loop.now(); });
    });
    loop.advance(2000, 3);  // frames at 5, 8, ..., 1001, 1004, 1007
    ASSERT_EQ(madeAt, 5);
    EXPECT_EQ(firedAt, 1007) << "the frame at 5 must not count for a call made at 5";
}

}  // namespace

// Many tweens made from inside callbacks, while the one calling runs: each made one moves
// from the next update on, the running one finishes correctly, handles see them all.
TEST(Tween, TweensMadeInsideCallbacksWaitForTheNextUpdateAndKeepTheirHandles) {
    TweenManager tm;
    std::vector<std::unique_ptr<Box>> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back(std::make_unique<Box>());
    Box driver;
    std::vector<rt::TweenHandle> made;
    int completions = 0;
    tm.to(driver, 0.1, {{Prop::X, 100}},
          rt::TweenOptions().transition("linear").onUpdate([&] {
              // At most 20 per driver update. The driver is updated at 50 and 100 ms, so the 40
              // boxes are used up in two rounds.
              for (int i = 0; i < 20 && made.size() < boxes.size(); ++i) {
                  auto& b = *boxes[made.size()];
                  // An instant call whose completion makes another tween, inside this callback.
                  tm.delayedCall(b, 0, [&] { ++completions; });
                  made.push_back(tm.to(b, 0.1, {{Prop::X, 50}}, rt::TweenOptions().transition("linear")));
              }
          }));
    tm.update(50);
    EXPECT_DOUBLE_EQ(driver.x, 50);
    EXPECT_EQ(completions, 20);
    ASSERT_EQ(made.size(), 20u);
    for (auto& h : made) EXPECT_EQ(h.status(), TweenStatus::Started);
    EXPECT_DOUBLE_EQ(boxes[0]->x, 0);  // made during the update: not moved by it
    made[1].kill();
    tm.update(50);
    EXPECT_DOUBLE_EQ(driver.x, 100);
    EXPECT_DOUBLE_EQ(boxes[0]->x, 25);
    EXPECT_DOUBLE_EQ(boxes[1]->x, 0);  // killed through its handle before it moved
    EXPECT_EQ(made.size(), 40u);
    EXPECT_EQ(made[1].status(), TweenStatus::Done);
    tm.update(50);
    EXPECT_DOUBLE_EQ(boxes[0]->x, 50);
    // Made in the second update, so only the third has moved it: 50 of 100 ms, half of 50.
    EXPECT_DOUBLE_EQ(boxes[39]->x, 25);
    EXPECT_EQ(completions, 40);
}

// Finished tweens wait in the array among many running ones, but what their callbacks
// hold goes when the update ends; a destructor that makes and kills tweens then is safe.
TEST(Tween, WhatAFinishedTweenHoldsGoesAtOnceEvenWhileItsRecordWaits) {
    TweenManager tm;
    std::vector<std::unique_ptr<Box>> boxes;
    std::vector<rt::TweenHandle> running;
    for (int i = 0; i < 100; ++i) {
        boxes.push_back(std::make_unique<Box>());
        running.push_back(tm.to(*boxes.back(), 10, {{Prop::X, 1000}}, rt::TweenOptions().transition("linear")));
    }
    Box late;
    rt::TweenHandle madeByDestructor;
    struct Held {
        std::function<void()> onDestroy;
        ~Held() { onDestroy(); }
    };
    auto held = std::make_shared<Held>();
    // Runs from Held's destructor, so to() and kill() are called while the manager is letting go
    // of a finished call's callback.
    held->onDestroy = [&] {
        madeByDestructor = tm.to(late, 1, {{Prop::X, 100}}, rt::TweenOptions().transition("linear"));
        running[50].kill();
    };
    std::weak_ptr<Held> watch = held;
    // After the reset below, this callback's copy is the sole owner. watch therefore expires
    // exactly when the manager drops the callback.
    tm.delayedCall("short", 0.1, [held] {});
    held.reset();
    tm.update(100);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(madeByDestructor.status(), TweenStatus::Started);
    EXPECT_EQ(running[50].status(), TweenStatus::Done);
    EXPECT_EQ(tm.size(), 100u);  // 99 running and the one made by the destructor
    tm.update(500);
    EXPECT_DOUBLE_EQ(late.x, 50);
    // 600 of 10000 ms towards 1000 is 60. The kill inside the update must not disturb the
    // neighbours of number 50.
    EXPECT_DOUBLE_EQ(boxes[51]->x, 60);
    EXPECT_DOUBLE_EQ(boxes[50]->x, 10);  // killed after the first update
    for (int i = 0; i < 100; ++i)
        if (i != 50) running[i].kill();
    tm.update(500);
    EXPECT_DOUBLE_EQ(late.x, 100);
    EXPECT_EQ(tm.size(), 0u);
}

namespace {

// What the loop says it may skip: the time until the first delay ends, never later, and
// nothing while a tween moves, while time is frozen, or for a paused call.
TEST(Tween, TheLoopIsQuietUntilTheFirstDelayEndsAndBusyWhileATweenMoves) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    TweenManager tm(loop);
    // -1 means there is nothing to wait for; 0, further down, means the next turn has work.
    EXPECT_EQ(loop.msUntilWork(), -1);
    bool fired = false;
    tm.delayedCall("later", 0.25, [&] { fired = true; });
    // Due sooner than "later", so the hint would be 50 if paused calls counted.
    tm.delayedCall("paused", 0.05, [] {});
    tm.pause("paused");
    EXPECT_EQ(loop.msUntilWork(), 250);
    auto timer = loop.setTimeout(120, [] {});
    EXPECT_EQ(loop.msUntilWork(), 120);
    // Removed so that the tween manager alone sets the hint from here on: 250 - 100 = 150.
    timer.disconnect();
    clock.advance(100);
    loop.turn();
    EXPECT_EQ(loop.msUntilWork(), 150);
    // The hint is in clock time, so the 150 ms left shrink to 150 / 2 = 75 at double speed and
    // vanish at scale 0.
    tm.setTimeScale(2);
    EXPECT_EQ(loop.msUntilWork(), 75);
    tm.setTimeScale(0);
    EXPECT_EQ(loop.msUntilWork(), -1);
    tm.setTimeScale(1);
    clock.advance(150);  // skipped turns: the one at the hint's end makes the call
    loop.turn();
    EXPECT_TRUE(fired);
    Box box;
    tm.to(box, 1.0, {{Prop::X, 10}});
    EXPECT_EQ(loop.msUntilWork(), 0);
    auto render = loop.onRender([] {});
    // Takes the moving tween away, so the 0 that follows can come only from the render listener.
    tm.removeAll();
    EXPECT_EQ(loop.msUntilWork(), 0);  // a drawn frame is never empty
}

}  // namespace
