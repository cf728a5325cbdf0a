#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace rt {
class Loop;
class TextField;
}  // namespace rt

namespace game {

class TimeLabel;

// One client's server clock: the server's time received after login, carried on by the
// run-time clock (the loop's), and the countdown drivers of its text renderers. Days and
// hours are split in the device's local time zone. Until the server's time comes, the
// device clock stands in for it.
class ServerClock {
public:
    // Without a loop the run time stands still at 0 and no countdown can tick.
    explicit ServerClock(rt::Loop* loop = nullptr);
    ~ServerClock();
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;

    rt::Loop* loop() const { return loop_; }

    void setServerTime(std::int32_t seconds);
    // Server time now, in milliseconds.
    double getNowTime() const;
    // Local midnight of the server clock's day, in seconds.
    std::int64_t getDayTime() const;
    // The next full local hour of the server clock, in seconds.
    std::int64_t getNextHours() const;
    // Today's closing moment of a daily window (opening time, duration), in seconds.
    std::int64_t getTimerToStrling(std::string_view open, std::string_view duration) const;
    // Tomorrow's opening moment, in seconds.
    std::int64_t getNextTimerToStrling(std::string_view open) const;
    // Closing moment of a dated window ("yy:mm:dd", opening time, duration), in seconds.
    static std::int64_t getDateTimerToStrling(std::string_view date, std::string_view open, std::string_view duration);

    // The run-time clock: milliseconds of the loop.
    std::int64_t runTime() const;
    // Server milliseconds at the last re-basing.
    std::int64_t date() const { return date_; }
    // Takes the server time now as the new base.
    void rebase();
    // From the last base to the next full local hour.
    int secondsToFullHour() const;

    // The driver of a renderer, made on the first call for it; the same one afterwards
    // for as long as the renderer lives. Null without a loop or a renderer.
    std::shared_ptr<TimeLabel> add(const std::shared_ptr<rt::TextField>& label);
    // Stops that renderer's driver when there is one.
    void remove(const rt::TextField* label);

private:
    struct Entry {
        std::weak_ptr<rt::TextField> label;
        std::shared_ptr<TimeLabel> driver;
    };
    rt::Loop* loop_;
    std::int64_t date_ = 0;           // server ms at the last re-basing
    std::int64_t dateStartTime_ = 0;  // run-time ms at the last re-basing
    std::map<const rt::TextField*, Entry> drivers_;
};

}  // namespace game
