#include "game/utils/TimeLabel.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/utils/StringUtils.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {

struct ClockState {
    bool set = false;
    std::int64_t date = 0;           // server ms at the last re-basing
    std::int64_t dateStartTime = 0;  // run-time ms at the last re-basing
};
ClockState& clockState() {
    static ClockState s;
    if (!s.set) {
        // Until the server's time comes, the device clock stands in for it.
        using namespace std::chrono;
        s.date = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        s.dateStartTime = TimeLabel::runTime();
        s.set = true;
    }
    return s;
}

struct Entry {
    std::weak_ptr<rt::TextField> label;
    std::shared_ptr<TimeLabel> driver;
};
std::map<const rt::TextField*, Entry>& dic() {
    static std::map<const rt::TextField*, Entry> d;
    return d;
}

rt::Loop& requireLoop() {
    if (!TimeLabel::loop()) throw std::logic_error("TimeLabel: no loop set");
    return *TimeLabel::loop();
}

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
        out.push_back(r.ec == std::errc() ? v : 0);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}
std::int64_t field(const std::vector<std::int64_t>& f, std::size_t i) { return i < f.size() ? f[i] : 0; }
std::int64_t hms(const std::vector<std::int64_t>& f) { return field(f, 3) * 3600 + field(f, 4) * 60 + field(f, 5); }

std::tm localOf(double ms) {
    std::time_t t = std::time_t(std::floor(ms / 1000.0));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
std::int64_t toSeconds(std::tm tm) {
    tm.tm_isdst = -1;
    return std::int64_t(std::mktime(&tm));
}

}  // namespace

void TimeLabel::setLoop(rt::Loop* loop) { loop_ = loop; }

std::int64_t TimeLabel::runTime() { return loop_ ? loop_->now() : 0; }

TimeLabel::TimeLabel(std::shared_ptr<rt::TextField> label) : TimeLabel(requireLoop(), std::move(label)) {}

TimeLabel::TimeLabel(rt::Loop& loop, std::shared_ptr<rt::TextField> label) : label_(label), timer_(loop, 1000) {}

TimeLabel::~TimeLabel() = default;

rt::TextField* TimeLabel::timeLabel() const { return label_.lock().get(); }

std::shared_ptr<TimeLabel> TimeLabel::add(const std::shared_ptr<rt::TextField>& label) {
    if (!label) return nullptr;
    auto& d = dic();
    std::erase_if(d, [](const auto& e) { return e.second.label.expired(); });
    auto it = d.find(label.get());
    if (it != d.end()) return it->second.driver;
    auto driver = std::make_shared<TimeLabel>(label);
    d[label.get()] = Entry{label, driver};
    return driver;
}

void TimeLabel::remove(const rt::TextField* label) {
    auto& d = dic();
    auto it = d.find(label);
    if (it != d.end() && !it->second.label.expired()) it->second.driver->dispose();
}

void TimeLabel::write() {
    if (auto l = label_.lock()) l->setText(StringUtils::GetTime(otherTime_));
}

void TimeLabel::setValue(double seconds) {
    timer_.stop();
    tick_.disconnect();
    otherTime_ = seconds;
    write();
    if (seconds == 0) {
        complete.dispatch();
        return;
    }
    tick_ = timer_.tick.add([this] { onTick(); });
    timer_.reset();
    timer_.start();
}

void TimeLabel::onTick() {
    otherTime_ -= 1;
    if (otherTime_ <= 0) {
        timer_.stop();
        tick_.disconnect();
        std::weak_ptr<char> alive = life_;
        complete.dispatch();
        if (alive.expired()) return;  // freed by a listener: nothing left to write
    }
    // After "complete": an ended countdown shows zero, a restarted one its new time.
    write();
}

void TimeLabel::endTime(double end) {
    rebase();
    const double remaining = end * 1000 - double(date());
    if (remaining > 0)
        setValue(remaining / 1000);
    else
        complete.dispatch();
}

void TimeLabel::creatTime(double created, double lifetime) {
    rebase();
    const double remaining = (created + lifetime) * 1000 - double(date());
    if (remaining > 0) setValue(remaining / 1000);
}

void TimeLabel::setZhengdian() {
    rebase();
    std::tm tm = localOf(double(date()));
    setValue(double((60 - tm.tm_min) * 60 - tm.tm_sec));
}

void TimeLabel::dispose() {
    timer_.stop();
    tick_.disconnect();
}

void TimeLabel::setServerTime(std::int32_t seconds) {
    auto& s = clockState();
    s.date = std::int64_t(seconds) * 1000;
    s.dateStartTime = runTime();
}

void TimeLabel::rebase() {
    auto& s = clockState();
    s.date = std::int64_t(getNowTime());
    s.dateStartTime = runTime();
}

std::int64_t TimeLabel::date() { return clockState().date; }

double TimeLabel::getNowTime() {
    auto& s = clockState();
    return double(s.date + runTime() - s.dateStartTime);
}

std::int64_t TimeLabel::getDayTime() {
    std::tm tm = localOf(getNowTime());
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return toSeconds(tm);
}

std::int64_t TimeLabel::getNextHours() {
    std::tm tm = localOf(getNowTime());
    tm.tm_min = tm.tm_sec = 0;
    return toSeconds(tm) + 3600;
}

std::int64_t TimeLabel::getTimerToStrling(std::string_view open, std::string_view duration) {
    std::int64_t t = getDayTime() + hms(fields(open)) + hms(fields(duration));
    if (double(t) * 1000 < getNowTime()) t += 86400;
    return t;
}

std::int64_t TimeLabel::getNextTimerToStrling(std::string_view open) { return getDayTime() + hms(fields(open)) + 86400; }

std::int64_t TimeLabel::getDateTimerToStrling(std::string_view date, std::string_view open, std::string_view duration) {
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
    return toSeconds(tm) + field(l, 2) * 86400 + hms(l);
}

}  // namespace game
