/*
 * Keeps server time as a base in milliseconds plus the loop time that has passed since the base
 * was set. Day and hour results break that time into local fields through DeviceZone, clear the
 * smaller fields and convert back to seconds. Window texts are split at colons and read by
 * position. The clock also owns one countdown driver per text field, keyed by the field's address
 * and checked through a weak pointer.
 */
#include "game/utils/ServerClock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "game/utils/DeviceZone.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {

// The integer fields of a time text; a field that is not a number counts 0.
std::vector<std::int64_t> fields(std::string_view text) {
    std::vector<std::int64_t> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(':', start);
        std::string_view f = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
        std::int64_t v = 0;
        auto r = std::from_chars(f.data(), f.data() + f.size(), v);
        // Reading stops at the first character that is no digit, so "30x" gives 30; an empty or
        // overflowing field gives 0.
        out.push_back(r.ec == std::errc() ? v : 0);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}
std::int64_t field(const std::vector<std::int64_t>& f, std::size_t i) { return i < f.size() ? f[i] : 0; }
// Hour, minute and second sit at indexes 3 to 5: "0:0:0:10:30:0" gives 37800, while a text of
// three fields gives 0.
std::int64_t hms(const std::vector<std::int64_t>& f) { return field(f, 3) * 3600 + field(f, 4) * 60 + field(f, 5); }

std::tm localOf(double ms) {
    std::tm tm{};
    // Floor, not a plain cast, so -500 ms falls in second -1 rather than 0.
    DeviceZone::toLocal(std::int64_t(std::floor(ms / 1000.0)), tm);
    return tm;
}
std::int64_t toSeconds(const std::tm& tm) { return DeviceZone::fromLocal(tm); }

}  // namespace

ServerClock::ServerClock(rt::Loop* loop) : loop_(loop) {
    using namespace std::chrono;
    date_ = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    dateStartTime_ = runTime();
}

ServerClock::~ServerClock() {
    // Drivers are shared and may outlive the clock, so their timers are stopped here.
    for (auto& [label, e] : drivers_) e.driver->dispose();
}

std::int64_t ServerClock::runTime() const { return loop_ ? loop_->now() : 0; }

void ServerClock::setServerTime(std::int32_t seconds) {
    // Widened before multiplying, since the product leaves 32 bits from 2147484 seconds on.
    date_ = std::int64_t(seconds) * 1000;
    dateStartTime_ = runTime();
}

void ServerClock::rebase() {
    // Must come before the next line: getNowTime still needs the old start time to count the
    // elapsed part.
    date_ = std::int64_t(getNowTime());
    dateStartTime_ = runTime();
}

double ServerClock::getNowTime() const { return double(date_ + runTime() - dateStartTime_); }

std::int64_t ServerClock::getDayTime() const {
    std::tm tm = localOf(getNowTime());
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return toSeconds(tm);
}

std::int64_t ServerClock::getNextHours() const {
    std::tm tm = localOf(getNowTime());
    tm.tm_min = tm.tm_sec = 0;
    // Exactly on the hour this is still one hour ahead: 10:00:00 gives 11:00:00.
    return toSeconds(tm) + 3600;
}

std::int64_t ServerClock::getTimerToStrling(std::string_view open, std::string_view duration) const {
    std::int64_t t = getDayTime() + hms(fields(open)) + hms(fields(duration));
    // A window from 10:00 lasting two hours, asked for at 13:00, gives 12:00 of the next day.
    if (double(t) * 1000 < getNowTime()) t += 86400;
    return t;
}

std::int64_t ServerClock::getNextTimerToStrling(std::string_view open) const {
    return getDayTime() + hms(fields(open)) + 86400;
}

std::int64_t ServerClock::getDateTimerToStrling(std::string_view date, std::string_view open, std::string_view duration) {
    auto d = fields(date);
    auto o = fields(open);
    auto l = fields(duration);
    std::tm tm{};
    tm.tm_year = int(2000 + field(d, 0) - 1900);
    tm.tm_mon = int(field(d, 1) - 1);
    tm.tm_mday = int(field(d, 2));
    tm.tm_hour = int(field(o, 3));
    tm.tm_min = int(field(o, 4));
    tm.tm_sec = int(field(o, 5));
    // Here the duration's index 2 counts days: "0:0:1:2:0:0" adds 86400 + 7200 seconds.
    return toSeconds(tm) + field(l, 2) * 86400 + hms(l);
}

int ServerClock::secondsToFullHour() const {
    // Reads the base, not the time now, so callers rebase first. A base at 10:59:30 gives 30, one
    // at 10:00:00 gives 3600.
    std::tm tm = localOf(double(date_));
    return (60 - tm.tm_min) * 60 - tm.tm_sec;
}

std::shared_ptr<TimeLabel> ServerClock::add(const std::shared_ptr<rt::TextField>& label) {
    if (!label || !loop_) return nullptr;
    // Dead entries go before the lookup, because a new field can get a freed field's address and
    // would otherwise receive its driver.
    std::erase_if(drivers_, [](const auto& e) { return e.second.label.expired(); });
    auto it = drivers_.find(label.get());
    if (it != drivers_.end()) return it->second.driver;
    auto driver = std::make_shared<TimeLabel>(*this, label);
    drivers_[label.get()] = Entry{label, driver};
    return driver;
}

void ServerClock::remove(const rt::TextField* label) {
    auto it = drivers_.find(label);
    // The entry stays in the map, so a later add for the same field returns this same driver.
    if (it != drivers_.end() && !it->second.label.expired()) it->second.driver->dispose();
}

}  // namespace game
