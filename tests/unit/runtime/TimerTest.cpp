#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/loop/Timer.h"

using rt::Loop;
using rt::ManualClock;
using rt::Timer;

namespace {

struct Fixture {
    ManualClock clock;
    Loop loop{clock};
    std::vector<std::string> events;
    rt::ConnectionBag bag;
    void watch(Timer& t) {
        bag += t.tick.add([this, &t] { events.push_back("t" + std::to_string(t.currentCount()) + "@" + std::to_string(loop.now())); });
        bag += t.complete.add([this, &t] {
            events.push_back("c@" + std::to_string(loop.now()) + (t.running() ? "running" : ""));
        });
    }
};

TEST(Timer, RepeatCountTicksThenCompletesStopped) {
    Fixture f;
    Timer t(f.loop, 1000, 3);
    f.watch(t);
    t.start();
    f.loop.advance(10000);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t1@1000", "t2@2000", "t3@3000", "c@3000"}));
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
}

TEST(Timer, ZeroRepeatsRunsUntilStoppedAndStopKeepsTheCount) {
    Fixture f;
    Timer t(f.loop, 1000);
    f.watch(t);
    t.start();
    f.loop.advance(2500);
    t.stop();
    f.loop.advance(5000);
    EXPECT_EQ(t.currentCount(), 2);
    t.start();  // a full delay from the restart
    f.loop.advance(1000);
    EXPECT_EQ(f.events.back(), "t3@8500");
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
}

TEST(Timer, CompletedTimerStartsCountingAgain) {
    Fixture f;
    Timer t(f.loop, 100, 1);
    f.watch(t);
    t.start();
    f.loop.advance(100);
    t.start();
    f.loop.advance(100);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t1@100", "c@100", "t1@200", "c@200"}));
}

TEST(Timer, StopInsideTheLastTickMeansNoCompletion) {
    Fixture f;
    Timer t(f.loop, 100, 2);
    f.watch(t);
    auto c = t.tick.add([&] {
        if (t.currentCount() == 2) t.stop();
    });
    t.start();
    f.loop.advance(1000);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t1@100", "t2@200"}));
}

TEST(Timer, ListenerMayDestroyTheTimer) {
    Fixture f;
    auto t = std::make_unique<Timer>(f.loop, 100, 1);
    int ticks = 0;
    t->tick.addForever([&] {
        ++ticks;
        t.reset();
    });
    t->start();
    f.loop.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t, nullptr);
}

TEST(Timer, AListenerThatThrowsLeavesTheTimerTickingAndSafeToDestroy) {
    Fixture f;
    auto t = std::make_unique<Timer>(f.loop, 100);
    int ticks = 0;
    t->tick.addForever([&] {
        if (++ticks == 1) throw std::runtime_error("first tick fails");
        if (ticks == 3) t.reset();
    });
    t->start();
    f.loop.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(t, nullptr);
}

TEST(Timer, NewDelayRestartsARunningTimerAndLowerRepeatCountStopsIt) {
    Fixture f;
    Timer t(f.loop, 1000);
    f.watch(t);
    t.start();
    f.loop.advance(600);
    t.setDelay(300);
    f.loop.advance(700);
    EXPECT_EQ(f.events, (std::vector<std::string>{"t1@900", "t2@1200"}));
    t.setRepeatCount(2);
    EXPECT_FALSE(t.running());
    f.loop.advance(1000);
    EXPECT_EQ(f.events.size(), 2u) << "stopped without a completion";
}

}  // namespace
