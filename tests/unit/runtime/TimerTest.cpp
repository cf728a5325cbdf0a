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

// A listener that removes itself and adds another in its tick: the new one waits for the
// next tick, and the one removed is not called again.
TEST(Timer, AListenerReplacedDuringItsTickWaitsForTheNextTick) {
    Fixture f;
    Timer t(f.loop, 100);
    rt::Connection first, second;
    first = t.tick.add([&] {
        f.events.push_back("first@" + std::to_string(f.loop.now()));
        first.disconnect();
        second = t.tick.add([&] { f.events.push_back("second@" + std::to_string(f.loop.now())); });
    });
    t.start();
    f.loop.advance(200);
    EXPECT_EQ(f.events, (std::vector<std::string>{"first@100", "second@200"}));
    EXPECT_EQ(t.tick.numListeners(), 1u);
}

// Listeners added by a listener, behind it or behind others, are first called by the next
// tick, and every listener keeps its place.
TEST(Timer, ListenersAddedDuringATickAreCalledFromTheNextInOrder) {
    Fixture f;
    Timer t(f.loop, 100);
    rt::ConnectionBag added;
    auto named = [&](std::string name) {
        return [&f, name] { f.events.push_back(name + "@" + std::to_string(f.loop.now())); };
    };
    auto a = t.tick.add([&] {
        named("a")();
        if (f.loop.now() == 100) added += t.tick.add(named("c"));
    });
    auto b = t.tick.add([&] {
        named("b")();
        if (f.loop.now() == 100) added += t.tick.addOnce(named("d"));
    });
    t.start();
    f.loop.advance(300);
    EXPECT_EQ(f.events, (std::vector<std::string>{"a@100", "b@100", "a@200", "b@200", "c@200", "d@200", "a@300",
                                                  "b@300", "c@300"}));
}

// A listener that restarts its timer and turns the loop far enough ticks the timer again
// inside its own tick: the nested tick calls it too, and it stays for later ticks.
TEST(Timer, ANestedTickCallsTheListenerBeingCalled) {
    Fixture f;
    Timer t(f.loop, 100);
    int depth = 0;
    auto c = t.tick.add([&] {
        f.events.push_back("t" + std::to_string(t.currentCount()) + "/" + std::to_string(depth));
        if (t.currentCount() == 1) {
            t.stop();
            t.start();
            ++depth;
            f.clock.advance(100);
            f.loop.turn();
            --depth;
        }
    });
    t.start();
    f.loop.advance(100);
    f.clock.advance(100);
    f.loop.turn();
    EXPECT_EQ(f.events, (std::vector<std::string>{"t1/0", "t2/1", "t3/0"}));
}

// What a listener holds lives until it returns, even when it destroys its own timer first.
TEST(Timer, AListenerThatDestroysItsTimerStillHasWhatItHolds) {
    Fixture f;
    auto t = std::make_unique<Timer>(f.loop, 100);
    t->tick.addForever([&t, &f, said = std::string("held by the listener, past the small buffer")] {
        t.reset();
        f.events.push_back(said);
    });
    t->start();
    f.loop.advance(300);
    EXPECT_EQ(f.events, (std::vector<std::string>{"held by the listener, past the small buffer"}));
}

// A once listener first: called by one tick, and the listener behind it by every tick.
TEST(Timer, AOnceListenerFirstIsCalledByOneTick) {
    Fixture f;
    Timer t(f.loop, 100);
    int once = 0, every = 0;
    auto a = t.tick.addOnce([&] { ++once; });
    auto b = t.tick.add([&] { ++every; });
    t.start();
    f.loop.advance(300);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 3);
    EXPECT_FALSE(a.connected());
    EXPECT_EQ(t.tick.numListeners(), 1u);
}

}  // namespace
