// An owner's life: what it registers through it goes when it leaves, and a callback it
// handed to a longer-lived object does nothing afterwards but log one line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "runtime/context/Lifetime.h"
#include "runtime/loop/Clock.h"
#include "support/LogCapture.h"

using rt::Prop;

namespace {

struct Box : rt::TweenTarget {
    double x = 0;
    bool getTweenProperty(Prop p, double& out) const override {
        if (p != Prop::X) return false;
        out = x;
        return true;
    }
    void setTweenProperty(Prop p, double v) override {
        if (p == Prop::X) x = v;
    }
};

// An owner that writes into its own memory from every callback, as a mediator does.
struct Owner {
    explicit Owner(std::vector<int>& log) : ran(log) {}
    std::vector<int>& ran;
    rt::Lifetime life{"ProbeMediator"};
};

class LifetimeTest : public ::testing::Test {
protected:
    std::size_t lateLines() const { return logs.count("lifetime"); }
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    rt::Signal<> longLived;
    Box target;  // outlives the owner
    std::vector<int> ran;
    testsupport::LogCapture logs;
};

}  // namespace

TEST_F(LifetimeTest, TweensDelayedCallsTimersAndConnectionsOfAnOwnerThatLeftRunNothing) {
    std::function<void()> yes;  // a dialog's handler: the dialog outlives the owner
    {
        auto owner = std::make_unique<Owner>(ran);
        Owner* o = owner.get();
        o->life.to(tweens, target, 1.0, {{Prop::X, 100}},
                   rt::TweenOptions().transition("linear").onComplete([o] { o->ran.push_back(1); }));
        o->life.delayedCall(tweens, "probe", 0.5, [o] { o->ran.push_back(2); });
        o->life.setTimeout(loop, 300, [o] { o->ran.push_back(3); });
        o->life.setInterval(loop, 100, [o] { o->ran.push_back(4); });
        o->life.connect(longLived, [o] { o->ran.push_back(5); });
        yes = o->life.bind([o] { o->ran.push_back(6); }, "the question's yes");
        loop.advance(200);
        EXPECT_EQ(ran, (std::vector<int>{4, 4}));
        EXPECT_NEAR(target.x, 20, 2);
        ran.clear();
    }
    const double stoppedAt = target.x;
    loop.advance(2000);
    longLived.dispatch();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(target.x, stoppedAt);
    EXPECT_FALSE(tweens.isActive("probe"));
    EXPECT_EQ(lateLines(), 0u);  // what was cancelled never came late
    yes();
    EXPECT_TRUE(ran.empty());
    ASSERT_EQ(lateLines(), 1u);
    EXPECT_TRUE(logs.contains("lifetime", "the question's yes came after ProbeMediator had left: dropped"));
}

TEST_F(LifetimeTest, ABoundCallbackRunsWithItsArgumentsWhileTheOwnerLives) {
    Owner owner(ran);
    rt::Signal<int, int> kept;
    auto c = kept.add(owner.life.bind([&](int a, int b) { ran.push_back(a * 10 + b); }));
    kept.dispatch(4, 2);
    EXPECT_EQ(ran, std::vector<int>{42});
    owner.life.end();
    kept.dispatch(1, 1);
    EXPECT_EQ(ran, std::vector<int>{42});
    EXPECT_EQ(lateLines(), 1u);
}

// The owner leaves from inside one of its own callbacks (a screen change in a handler);
// what it registers afterwards belongs to a new life and runs.
TEST_F(LifetimeTest, EndingInsideAnOwnCallbackStopsTheRestAndLaterRegistrationsRun) {
    Owner owner(ran);
    owner.life.delayedCall(tweens, "a", 0.1, [&] {
        ran.push_back(1);
        owner.life.end();
        owner.life.delayedCall(tweens, "b", 0.1, [&] { ran.push_back(3); });
    });
    owner.life.delayedCall(tweens, "c", 0.15, [&] { ran.push_back(2); });
    loop.advance(400);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// What an owner puts up goes once: by its own fade, or at the end, before the end cancels
// that fade; a destroyed life drops it unrun.
TEST_F(LifetimeTest, WhatIsPutUpIsTakenDownOnceByItsOwnFadeOrAtTheEnd) {
    Owner owner(ran);
    Box texts[3];
    auto fade = [&](int id, double seconds) {
        auto gone = owner.life.putUp([&, id] { ran.push_back(id); });
        tweens.to(texts[id - 1], seconds, {{Prop::X, 1}}, rt::TweenOptions().onComplete(gone));
        return gone;
    };
    fade(1, 0.1);
    fade(2, 5);
    auto third = fade(3, 5);
    loop.advance(200);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    third();
    third();
    owner.life.end();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
    loop.advance(6000);  // the fades run out: nothing is taken down twice
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
    {
        rt::Lifetime dying("ProbeView");
        dying.putUp([&] { ran.push_back(4); });
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
}
