#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/loop/Timer.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Loop;
class TextField;
}  // namespace rt

namespace game {

// A text renderer's countdown (hours:minutes:seconds, ticking once a second, "complete"
// at zero), and, as class-level operations, the server clock: the server's time received
// after login, carried on by the run-time clock. Days and hours are split in the
// device's local time zone.
class TimeLabel {
public:
    // The run-time clock and the loop the countdowns tick on; set once at start-up.
    static void setLoop(rt::Loop* loop);
    static rt::Loop* loop() { return loop_; }

    // On `loop`, or the one set with setLoop (std::logic_error when none).
    explicit TimeLabel(std::shared_ptr<rt::TextField> label);
    TimeLabel(rt::Loop& loop, std::shared_ptr<rt::TextField> label);
    ~TimeLabel();
    TimeLabel(const TimeLabel&) = delete;
    TimeLabel& operator=(const TimeLabel&) = delete;

    // The driver of a renderer, made on the first call for it; the same one afterwards
    // for as long as the renderer lives.
    static std::shared_ptr<TimeLabel> add(const std::shared_ptr<rt::TextField>& label);
    // Stops that renderer's driver when there is one.
    static void remove(const rt::TextField* label);

    // Counts down `seconds` (fractions dropped from the text).
    void setValue(double seconds);
    // Counts down to `end` (server seconds); a past moment fires "complete" at once.
    void endTime(double end);
    // Counts down to created + lifetime (server seconds); a past moment is ignored.
    void creatTime(double created, double lifetime);
    // Counts down to the next full hour of the server clock.
    void setZhengdian();
    void dispose();

    double otherTime() const { return otherTime_; }
    bool running() const { return timer_.running(); }
    rt::TextField* timeLabel() const;

    rt::Signal<> complete;

    // Server clock.
    static void setServerTime(std::int32_t seconds);
    // Server time now, in milliseconds.
    static double getNowTime();
    // Local midnight of the server clock's day, in seconds.
    static std::int64_t getDayTime();
    // The next full local hour of the server clock, in seconds.
    static std::int64_t getNextHours();
    // Today's closing moment of a daily window (opening time, duration), in seconds.
    static std::int64_t getTimerToStrling(std::string_view open, std::string_view duration);
    // Tomorrow's opening moment, in seconds.
    static std::int64_t getNextTimerToStrling(std::string_view open);
    // Closing moment of a dated window ("yy:mm:dd", opening time, duration), in seconds.
    static std::int64_t getDateTimerToStrling(std::string_view date, std::string_view open, std::string_view duration);

    // The run-time clock: milliseconds since the app started.
    static std::int64_t runTime();
    // Server milliseconds at the last re-basing.
    static std::int64_t date();

private:
    static void rebase();
    void onTick();
    void write();

    static inline rt::Loop* loop_ = nullptr;
    std::weak_ptr<rt::TextField> label_;
    rt::Timer timer_;
    rt::Connection tick_;
    double otherTime_ = 0;
    // Expires with the object: a "complete" listener may destroy it (or its renderer,
    // whose driver then goes from the table) while onTick still has work after it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace game
