#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/loop/Loop.h"
#include "support/LogCapture.h"

using rt::Loop;
using rt::ManualClock;

TEST(Loop, TimersFireAtTheirDueTimeInOrder) {
    ManualClock clock;
    Loop loop(clock);
    std::vector<std::pair<std::string, std::int64_t>> fired;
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
        auto t = loop.setTimeout(10, [&] { ran = true; });
    }
    loop.advance(100);
    EXPECT_FALSE(ran);
}

TEST(Loop, CallbackExceptionIsLoggedOnWrongAndLoopGoesOn) {
    testsupport::LogCapture logs;
    ManualClock clock;
    Loop loop(clock);
    bool second = false;
    auto a = loop.setTimeout(5, [] { throw std::runtime_error("boom"); });
    auto b = loop.setTimeout(5, [&] { second = true; });
    loop.advance(10);
    EXPECT_TRUE(second);
    ASSERT_TRUE(logs.contains("Wrong", "boom"));
    EXPECT_EQ(logs.lines.front().priority, 10);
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
        loop.post([&] { order.push_back(2); });
    });
    loop.advance(160, 16);
    EXPECT_EQ(total, 160);
    EXPECT_GE(frames, 10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
