/*
 * Checks the event loop against a clock set by hand, so no test waits for real time. A test
 * registers timers, pollers, frame or render listeners or posted work, moves time itself or
 * through `advance`, and compares what ran, in which order and at what loop time. Registering
 * returns a connection that cancels the callback when it is destroyed, which is why handles are
 * kept in locals that look unused. Posted work is used without a handle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/loop/Loop.h"
#include "support/LogCapture.h"

using rt::Loop;
using rt::ManualClock;

TEST(Loop, TimersFireAtTheirDueTimeInOrder) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::pair<std::string, std::int64_t>> fired;
    // The latest timer is registered first, so due time and not creation must decide; b and c
    // share 100 and fall back to creation order. Reading `loop.now()` in the callbacks shows that
    // `advance` stops at each due time instead of jumping to 1000.
    auto a = loop.setTimeout(300, [&] { fired.emplace_back("a", loop.now()); });
    auto b = loop.setTimeout(100, [&] { fired.emplace_back("b", loop.now()); });
    auto c = loop.setTimeout(100, [&] { fired.emplace_back("c", loop.now()); });
    loop.advance(1000);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], (std::pair<std::string, std::int64_t>{"b", 100}));
    EXPECT_EQ(fired[1], (std::pair<std::string, std::int64_t>{"c", 100}));
    EXPECT_EQ(fired[2], (std::pair<std::string, std::int64_t>{"a", 300}));
}

TEST(Loop, ZeroTimeoutNeverRunsInsideTheCall) {
    ManualClock clock;
    Loop loop(clock);
    bool ran = false;
    auto t = loop.setTimeout(0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    loop.turn();
    EXPECT_TRUE(ran);
}

TEST(Loop, IntervalRepeatsUntilItsHandleGoes) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::int64_t> ticks;
    auto iv = loop.setInterval(1000, [&] { ticks.push_back(loop.now()); });
    // 3500 ms hold three whole periods, and the fourth tick would be at 4000. The later advance
    // reaches 5500, past both 4000 and 5000, so a live interval would be noticed.
    loop.advance(3500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000}));
    iv.disconnect();
    loop.advance(2000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Loop, CancelledTimeoutDoesNotFire) {
    ManualClock clock;
    Loop loop(clock);
    bool ran = false;
    {
        // The handle dies with this block, long before the 10 ms are over, and takes the timer
        // with it.
        auto t = loop.setTimeout(10, [&] { ran = true; });
    }
    loop.advance(100);
    EXPECT_FALSE(ran);
}

TEST(Loop, CallbackExceptionIsLoggedOnWrongAndLoopGoesOn) {
    // Each kind of callback throws once; the loop logs it and calls the rest as usual.
    using Arm = std::function<rt::Connection(Loop&, std::function<void()>)>;
    // Each entry gives one kind of registration the same signature, so a single loop body can test
    // them all. Frame listeners also get the elapsed time, which the wrapper drops.
    const std::pair<const char*, Arm> kinds[] = {
        {"timer", [](Loop& l, std::function<void()> f) { return l.setTimeout(5, std::move(f)); }},
        {"poller", [](Loop& l, std::function<void()> f) { return l.addPoller(std::move(f)); }},
        {"enter frame", [](Loop& l, std::function<void()> f) { return l.onEnterFrame([f](std::int64_t) { f(); }); }},
        {"render", [](Loop& l, std::function<void()> f) { return l.onRender(std::move(f)); }},
    };
    for (const auto& [kind, arm] : kinds) {
        SCOPED_TRACE(kind);
        testsupport::LogCapture logs;
        ManualClock clock;
        Loop loop(clock);
        int thrown = 0, second = 0;
        // The throwing callback is registered before the counting one of the same kind, so
        // `second` reaches 1 only if the exception did not end the pass.
        auto a = arm(loop, [&] {
            ++thrown;
            throw std::runtime_error("boom");
        });
        auto b = arm(loop, [&] { ++second; });
        clock.set(5);
        loop.turn();  // one call of each, the timers due in it
        EXPECT_EQ(thrown, 1);
        EXPECT_EQ(second, 1);
        // The next check reads `front()`, so the test must stop here if nothing was logged.
        ASSERT_TRUE(logs.contains("Wrong", "boom"));
        EXPECT_EQ(logs.lines.front().priority, 10);
    }
}

TEST(Loop, EnterFrameGetsElapsedTimeAndPostedWorkRunsNextTurn) {
    ManualClock clock;
    Loop loop(clock);
    std::int64_t total = 0;
    int frames = 0;
    auto f = loop.onEnterFrame([&](std::int64_t dt) {
        total += dt;
        ++frames;
    });
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        // Posted from inside posted work: it must join a later turn, yet still run within the same
        // `advance`.
        loop.post([&] { order.push_back(2); });
    });
    // 160 ms in steps of 16 make at least ten frames. The elapsed times must add up to 160 however
    // the frames are cut.
    loop.advance(160, 16);
    EXPECT_EQ(total, 160);
    EXPECT_GE(frames, 10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Loop, EveryUpdateOfAFrameRunsBeforeItsRenderWhoeverRegisteredFirst) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::string> order;
    double value = 0, drawn = -1;
    // Render is registered before update, so registration order alone would draw too early.
    // `drawn` starts at -1 and `value` at 0, so 1 can only come from a render that ran after the
    // update.
    auto render = loop.onRender([&] {
        order.push_back("render");
        drawn = value;
    });
    auto update = loop.onEnterFrame([&](std::int64_t) {
        order.push_back("update");
        value += 1;
    });
    loop.turn();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "render"}));
    EXPECT_EQ(drawn, 1);
    render.disconnect();
    loop.turn();
    // Two entries come from the first turn and one update from the second. A turn made by hand
    // runs a frame even though the clock has not moved.
    EXPECT_EQ(order.size(), 3u);
}

// The wait is the nearest of the next frame, the next timer and posted work, in whole
// milliseconds. It is rounded up: 16.67 ms to the next frame give 17, since waking after 16 would
// be too early.
TEST(Loop, WaitIsUntilTheNextFrameOrTimerAndNothingWhileWorkIsPosted) {
    struct Case {
        const char* what;
        std::int64_t timerIn;  // -1: none
        bool posted;
        std::int64_t wait;
    } cases[] = {
        {"nothing due: the next frame", -1, false, 17},
        {"a timer before the frame", 5, false, 5},
        {"a timer after the frame", 40, false, 17},
        {"a timer due now", 0, false, 0},
        {"posted work", 5, true, 0},
    };
    for (const auto& c : cases) {
        ManualClock clock(1000);
        Loop loop(clock);
        loop.turn();  // a frame at 1000: the next is due at 1016.67
        // Declared outside the `if`, because a handle local to that statement would cancel the
        // timer before the wait is asked for.
        rt::Connection timer;
        if (c.timerIn >= 0) timer = loop.setTimeout(c.timerIn, [] {});
        if (c.posted) loop.post([] {});
        EXPECT_EQ(loop.msToWait(), c.wait) << c.what;
    }
}

TEST(Loop, RunPacesFramesAndWakesForEveryTimerOnTime) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::int64_t> frameTimes, ticks;
    std::vector<std::pair<std::string, std::int64_t>> fired;
    auto frames = loop.onEnterFrame([&](std::int64_t) { frameTimes.push_back(loop.now()); });
    auto a = loop.setTimeout(5, [&] { fired.emplace_back("5", loop.now()); });
    auto b = loop.setTimeout(23, [&] {
        fired.emplace_back("23", loop.now());
        // Work posted by a timer runs at once, not at the next frame.
        loop.post([&] { fired.emplace_back("posted", loop.now()); });
    });
    auto iv = loop.setInterval(70, [&] { ticks.push_back(loop.now()); });
    // This timer is the only thing that ends `run()`; without it the call below would not return.
    auto end = loop.setTimeout(1000, [&] { loop.quit(); });
    // Stands in for the platform's waiter: exactly the time it is allowed passes.
    int waits = 0;
    // Time moves only in this callback. A wait of 0 would therefore make no progress, and a wait
    // longer than the next timer or frame would pass over it.
    loop.setWaiter([&](std::int64_t ms) {
        ++waits;
        EXPECT_GT(ms, 0);
        // -1 means that no timer is pending, so there is nothing to compare with.
        if (const auto timer = loop.msUntilNextTimer(); timer >= 0) {
            EXPECT_LE(ms, timer) << "at " << loop.now();
        }
        EXPECT_LE(ms, loop.msUntilNextFrame()) << "at " << loop.now();
        clock.advance(ms);
    });
    loop.run();
    EXPECT_EQ(loop.now(), 1000);
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, std::int64_t>>{{"5", 5}, {"23", 23}, {"posted", 23}}));
    std::vector<std::int64_t> expectedTicks;
    // Expects 14 ticks, from 70 to 980; the next would be at 1050, after the loop has quit.
    for (std::int64_t t = 70; t < 1000; t += 70) expectedTicks.push_back(t);
    EXPECT_EQ(ticks, expectedTicks);
    // Sixty frames a second, evenly: never two in one millisecond, never a frame skipped.
    EXPECT_GE(frameTimes.size(), 60u);
    // One second at sixty frames gives 60, or 61 when frames at both ends, 0 and 1000, are
    // counted.
    EXPECT_LE(frameTimes.size(), 61u);
    for (std::size_t i = 1; i < frameTimes.size(); ++i) {
        // The clock counts whole milliseconds, so a spacing of 16.67 shows as 16 or 17: frames due
        // at 16.67, 33.33 and 50 run at 17, 34 and 50, which makes gaps of 17 and 16.
        EXPECT_GE(frameTimes[i] - frameTimes[i - 1], 16);
        EXPECT_LE(frameTimes[i] - frameTimes[i - 1], 17);
    }
    // One wake for each frame and each timer: waiting, not spinning.
    EXPECT_LE(waits, 61 + 17);
}

TEST(Loop, TimersFireByDueTimeThenCreationThroughCancelsAndReusedSlots) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<int> fired;
    std::vector<rt::Connection> timers;
    std::vector<std::pair<std::int64_t, int>> expected;  // (due, creation order)
    int made = 0;
    // `n` is captured by value because `made` goes on counting. A cancelled handle keeps its place
    // in `timers`, so the index there stays equal to the creation number.
    auto make = [&](std::int64_t ms) {
        const int n = made++;
        timers.push_back(loop.setTimeout(ms, [&fired, n] { fired.push_back(n); }));
        return n;
    };
    // 37 and 20 share no factor, so the 60 timers take each delay from 0 to 19 three times, in
    // scrambled order. The clock stands at 0, so the delay is also the due time.
    for (int i = 0; i < 60; ++i) make(i * 37 % 20);
    // Cancels 20 timers, as many as the next loop makes.
    for (int i = 0; i < 60; i += 3) timers[static_cast<std::size_t>(i)].disconnect();  // slots freed
    for (int i = 0; i < 20; ++i) make(i * 7 % 20);                                    // slots reused
    // Builds the answer independently of the loop: survivors of the first batch plus the whole
    // second batch, whose own index is i - 60. Sorting the pairs orders by due time, then by
    // creation.
    for (int i = 0; i < made; ++i)
        if (i >= 60 || i % 3 != 0) expected.emplace_back(i < 60 ? i * 37 % 20 : (i - 60) * 7 % 20, i);
    std::sort(expected.begin(), expected.end());
    loop.advance(100);
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t k = 0; k < fired.size(); ++k) EXPECT_EQ(fired[k], expected[k].second) << k;
}

TEST(Loop, AFiredTimersHandleNeverCancelsTheTimerThatTookItsPlace) {
    ManualClock clock;
    Loop loop(clock);
    int first = 0, second = 0;
    auto a = loop.setTimeout(10, [&] { ++first; });
    // Fires `a` and so frees its place before `b` is made; `a` is then a stale handle.
    loop.advance(10);
    auto b = loop.setTimeout(10, [&] { ++second; });
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(b.connected());
    // Disconnecting the stale handle must do nothing, even if `b` now sits where `a` did.
    a.disconnect();
    EXPECT_TRUE(b.connected());
    loop.advance(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Loop, CallbacksMayCancelThemselvesOrTimersDueInTheSameTurn) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::string> fired;
    // Declared ahead of the callbacks, which capture them by reference and use them while running.
    rt::Connection self, victim, again;
    self = loop.setInterval(10, [&] {
        fired.push_back("self");
        self.disconnect();  // its own function is running
    });
    auto killer = loop.setTimeout(20, [&] {
        fired.push_back("killer");
        victim.disconnect();
        again = loop.setTimeout(0, [&] { fired.push_back("again"); });  // waits a turn
    });
    victim = loop.setTimeout(20, [&] { fired.push_back("victim"); });
    loop.turn();
    // The jump makes killer and victim due in the same turn, both at 20. Killer was created first,
    // so victim is cancelled after it came due but before it was called. `self` was due at 10 and
    // also has 20 within reach, yet must run once.
    clock.advance(20);
    loop.turn();
    EXPECT_EQ(fired, (std::vector<std::string>{"self", "killer"}));
    loop.turn();
    EXPECT_EQ(fired, (std::vector<std::string>{"self", "killer", "again"}));
    // No timer is left: two were cancelled and two have fired.
    EXPECT_EQ(loop.msUntilNextTimer(), -1);
}

TEST(Loop, AnIntervalRescheduledBehindANewerTimerStillFiresFirstAtTheirSharedTime) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::string> fired;
    auto a = loop.setInterval(10, [&] { fired.push_back("a" + std::to_string(clock.nowMs())); });
    clock.advance(5);
    loop.turn();
    // When `a` fires at 10 and is set again for 20, `b` is already waiting for 20. Still "a20"
    // comes before "b20": ties go by when a timer was created, not by when it was last
    // rescheduled. `c`, due at 10 together with `a`, comes second for the same reason.
    auto b = loop.setTimeout(15, [&] { fired.push_back("b" + std::to_string(clock.nowMs())); });  // due at 20, made later
    auto c = loop.setTimeout(5, [&] { fired.push_back("c" + std::to_string(clock.nowMs())); });   // due at 10, made last
    // From 5 to 20, which covers both shared due times.
    loop.advance(15);
    EXPECT_EQ(fired, (std::vector<std::string>{"a10", "c10", "a20", "b20"}));
}

TEST(Loop, ACallbackMayTurnTheLoopAndEveryDueTimerFiresOnceInOrder) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::string> fired;
    bool inside = false;
    auto a = loop.setTimeout(10, [&] {
        fired.push_back("a");
        inside = true;
        // `a` must not fire again in here, and the outer turn must not repeat what this one has
        // fired. The flag tells the two turns apart in the record.
        loop.turn();  // fires the rest due by now, in this call
        inside = false;
    });
    auto b = loop.setTimeout(10, [&] { fired.push_back(inside ? "b inside" : "b"); });
    auto c = loop.setTimeout(20, [&] { fired.push_back(inside ? "c inside" : "c"); });
    auto d = loop.setInterval(30, [&] { fired.push_back(inside ? "d inside" : "d"); });
    clock.set(30);
    loop.turn();
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b inside", "c inside", "d inside"}));
    // Of the four only the interval is still alive; after firing at 30 it is due again at 60.
    clock.set(60);
    loop.turn();
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b inside", "c inside", "d inside", "d"}));
}

TEST(Loop, AFrameListenerMayTurnTheLoopAndRemoveOrAddListenersAroundIt) {
    // The nested turn calls every listener once more; the outer frame then goes on with
    // the listeners still there, skipping the one removed and not calling the one added.
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::string> calls;
    int depth = 0;
    bool turned = false;
    rt::Connection c, added;
    auto a = loop.onEnterFrame([&](std::int64_t) {
        calls.push_back(depth ? "a inside" : "a");
        // Ends the second call of this listener, the one made by the nested turn; without it the
        // turns would nest without end.
        if (turned) return;
        turned = true;
        ++depth;
        loop.turn();
        --depth;
        // Happens after the nested turn, so "c inside" has been heard but the outer frame finds
        // `c` gone.
        c.disconnect();
        added = loop.onEnterFrame([&](std::int64_t) { calls.push_back("added"); });
    });
    auto b = loop.onEnterFrame([&](std::int64_t) { calls.push_back(depth ? "b inside" : "b"); });
    c = loop.onEnterFrame([&](std::int64_t) { calls.push_back(depth ? "c inside" : "c"); });
    auto render = loop.onRender([&] { calls.push_back(depth ? "render inside" : "render"); });
    loop.turn();
    // The nested turn is a whole frame with its own render, and the outer frame then finishes with
    // "b" and "render".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a inside", "b inside", "c inside", "render inside", "b", "render"}));
    calls.clear();
    loop.turn();
    // `added` takes its place at the end of the listeners, and `turned` keeps `a` from nesting
    // again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "added", "render"}));
}
