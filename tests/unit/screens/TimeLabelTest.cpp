#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/utils/ServerClock.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Loop.h"

using game::TimeLabel;

namespace {

// Local time is fixed to UTC+8 (no tz database needed for a POSIX zone).
struct TimeLabelTest : ::testing::Test {
    rt::ManualClock clock{5'000'000'000LL};  // a run time past 32 bits of milliseconds
    rt::Loop loop{clock};
    game::ServerClock serverClock{&loop};
    std::shared_ptr<rt::TextField> label = std::make_shared<rt::TextField>(100, 20);

    void SetUp() override {
        setenv("TZ", "CST-8", 1);
        tzset();
    }
};

TEST_F(TimeLabelTest, CountdownsShowWholeSecondsAndCompleteBeforeTheFinalText) {
    struct Case {
        double start;
        std::vector<std::string> texts;  // at once, then after each tick
        int completeTick;                // 0: at once
    };
    const Case cases[] = {
        {0, {"00:00:00"}, 0},
        {3, {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}, 3},
        {2.5, {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}, 3},
        {-2, {"00:00:00", "00:00:00"}, 1},
    };
    for (const auto& c : cases) {
        TimeLabel t(serverClock, label);
        int completedAt = -1, tick = 0;
        std::string textAtComplete;
        auto conn = t.complete.add([&] {
            completedAt = tick;
            textAtComplete = label->text();
        });
        t.setValue(c.start);
        EXPECT_EQ(label->text(), c.texts[0]) << c.start;
        for (tick = 1; tick < int(c.texts.size()); ++tick) {
            loop.advance(1000);
            EXPECT_EQ(label->text(), c.texts[std::size_t(tick)]) << c.start << " tick " << tick;
        }
        EXPECT_EQ(completedAt, c.completeTick) << c.start;
        EXPECT_FALSE(t.running());
        if (c.completeTick > 0) {
            // Listeners of "complete" still see the text of the tick before.
            EXPECT_EQ(textAtComplete, c.texts[std::size_t(c.completeTick - 1)]) << c.start;
        }
        loop.advance(5000);
        EXPECT_EQ(completedAt, c.completeTick) << "fires once";
    }
}

TEST_F(TimeLabelTest, DayPrefixAndRestartFromComplete) {
    TimeLabel t(serverClock, label);
    t.setValue(86400 + 3600 + 60 + 1);
    EXPECT_EQ(label->text(), "1天 01:01:01");
    bool restarted = false;
    auto conn = t.complete.add([&] {
        if (!restarted) {
            restarted = true;
            t.setValue(5);
        }
    });
    t.setValue(1);
    loop.advance(1000);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(label->text(), "00:00:05");
    EXPECT_TRUE(t.running());
}

// A screen that closes when its countdown ends frees the driver, or the renderer that
// keeps it, from inside "complete"; the tick must not touch either afterwards (ASan).
TEST_F(TimeLabelTest, ACompleteListenerMayFreeTheDriverOrItsRenderer) {
    enum class Frees { Driver, RendererAndTable };
    for (const Frees frees : {Frees::Driver, Frees::RendererAndTable}) {
        SCOPED_TRACE(int(frees));
        auto field = std::make_shared<rt::TextField>(100, 20);
        std::shared_ptr<TimeLabel> driver =
            frees == Frees::Driver ? std::make_shared<TimeLabel>(serverClock, field) : serverClock.add(field);
        std::weak_ptr<TimeLabel> weak = driver;
        int completes = 0;
        driver->setValue(2);
        auto conn = driver->complete.add([&] {
            ++completes;
            if (frees == Frees::Driver) {
                driver.reset();
                return;
            }
            // The renderer goes; the next add sweeps its driver out of the table.
            driver.reset();
            field.reset();
            serverClock.add(label);
        });
        loop.advance(2000);
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(weak.expired());
        if (field) {
            EXPECT_EQ(field->text(), "00:00:01");  // the last text before "complete"
        }
        loop.advance(3000);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TimeLabelTest, EndTimeCountsToAServerMoment) {
    serverClock.setServerTime(1'393'804'800);
    loop.advance(3000);  // the clock moves on with the run time
    EXPECT_DOUBLE_EQ(serverClock.getNowTime(), 1'393'804'803'000.0);
    TimeLabel t(serverClock, label);
    int completes = 0;
    auto conn = t.complete.add([&] { ++completes; });
    t.endTime(1'393'804'803 + 10.4);
    EXPECT_EQ(label->text(), "00:00:10");
    loop.advance(10'000);
    EXPECT_EQ(completes, 0);
    loop.advance(1000);
    EXPECT_EQ(completes, 1);

    label->setText("kept");
    t.endTime(1'393'804'800);  // past: complete at once, text untouched
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(label->text(), "kept");
    t.creatTime(1'393'804'800, 5);  // past: nothing at all
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(label->text(), "kept");
    t.creatTime(1'393'804'800, 100);
    EXPECT_EQ(label->text(), "00:01:26");
}

TEST_F(TimeLabelTest, FullHourCountdownInLocalTime) {
    struct Case {
        std::int32_t server;  // seconds
        double expect;
    };
    const Case cases[] = {
        {1'393'804'800, 3600},         // 08:00:00 local
        {1'393'804'800 + 3599, 1},     // 08:59:59
        {1'393'804'800 + 3600 - 30, 30},
    };
    for (const auto& c : cases) {
        serverClock.setServerTime(c.server);
        TimeLabel t(serverClock, label);
        t.setZhengdian();
        EXPECT_DOUBLE_EQ(t.otherTime(), c.expect) << c.server;
    }
    serverClock.setServerTime(1'393'804'800 + 1800);
    EXPECT_EQ(serverClock.getNextHours(), 1'393'804'800 + 3600);
    EXPECT_EQ(serverClock.getDayTime(), 1'393'804'800 - 8 * 3600);
}

TEST_F(TimeLabelTest, DailyAndDatedWindows) {
    serverClock.setServerTime(1'393'774'200);  // 2 March 2014, 23:30 local
    const std::int64_t today = 1'393'689'600;  // its local midnight
    EXPECT_EQ(serverClock.getDayTime(), today);
    EXPECT_EQ(serverClock.getTimerToStrling("0:0:0:22:0:0", "0:0:5:1:0:0"), today + 86400 + 23 * 3600);
    EXPECT_EQ(serverClock.getTimerToStrling("0:0:0:23:0:0", "0:0:0:1:0:0"), today + 86400);
    EXPECT_EQ(serverClock.getNextTimerToStrling("0:0:0:23:45:0"), today + 86400 + 23 * 3600 + 45 * 60);
    EXPECT_EQ(TimeLabel::getDateTimerToStrling("14:3:1", "0:0:0:10:0:0", "0:0:2:0:0:0"), 1'393'812'000);
    EXPECT_EQ(TimeLabel::getDateTimerToStrling("14:3:1", "x:y:z:10:zz:0", "0:0:2"), 1'393'812'000);
}

TEST_F(TimeLabelTest, AddGivesOneDriverPerRenderer) {
    auto a = serverClock.add(label);
    auto b = serverClock.add(label);
    EXPECT_EQ(a, b);
    a->setValue(10);
    serverClock.remove(label.get());
    EXPECT_FALSE(a->running());
    auto other = std::make_shared<rt::TextField>(10, 10);
    EXPECT_NE(serverClock.add(other), a);
    // The class-level operations belong to a running client: without one, no countdown.
    EXPECT_EQ(TimeLabel::add(other), nullptr);
}

}  // namespace
