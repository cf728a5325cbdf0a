#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/loop/Timer.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}  // namespace rt

namespace game {

class ServerClock;

// A text renderer's countdown (hours:minutes:seconds, ticking once a second, "complete"
// at zero) on a client's server clock, and, as class-level operations, thin wrappers
// over the running client's server clock (ServerClock, from its context): without a
// running client they read the device clock and make no countdowns.
class TimeLabel {
public:
    // Ticks on the clock's loop (std::logic_error when it has none).
    TimeLabel(ServerClock& clock, std::shared_ptr<rt::TextField> label);
    ~TimeLabel();
    TimeLabel(const TimeLabel&) = delete;
    TimeLabel& operator=(const TimeLabel&) = delete;

    // The driver of a renderer, made on the first call for it; the same one afterwards
    // for as long as the renderer lives (null without a running client).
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

    // The run-time clock: milliseconds of the running client's loop.
    static std::int64_t runTime();

private:
    void onTick();
    void write();

    ServerClock& clock_;
    std::weak_ptr<rt::TextField> label_;
    rt::Timer timer_;
    rt::Connection tick_;
    double otherTime_ = 0;
    // Expires with the object: a "complete" listener may destroy it (or its renderer,
    // whose driver then goes from the table) while onTick still has work after it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace game
