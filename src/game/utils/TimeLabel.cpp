/*
 * Counts down in one-second steps, writes the remaining time into a text field and dispatches
 * complete at the end. endTime, creatTime and setZhengdian rebase the clock and turn a moment into
 * remaining seconds for setValue, which starts the timer that drives onTick. The field is held
 * weakly, so a countdown does not keep it alive. The class-level functions forward to the running
 * client's clock.
 */
#include "game/utils/TimeLabel.h"

#include <stdexcept>
#include <string>

#include "game/ground/RunningClient.h"
#include "game/utils/ServerClock.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {

rt::Loop& requireLoop(const ServerClock& clock) {
    // The timer is built from a loop reference, so a clock without one is refused here;
    // ServerClock::add returns null before getting this far.
    if (!clock.loop()) throw std::logic_error("TimeLabel: its clock has no loop");
    return *clock.loop();
}

// The running client's clock (the class-level operations are thin wrappers over it).
ServerClock* current() { return ofRunningClient<ServerClock>(); }

}  // namespace

// TimeLabel.

TimeLabel::TimeLabel(ServerClock& clock, std::shared_ptr<rt::TextField> label)
    : clock_(clock), label_(label), timer_(requireLoop(clock), 1000) {}

TimeLabel::~TimeLabel() = default;

// The pointer is borrowed: it is null once the field is gone and does not keep the field alive.
rt::TextField* TimeLabel::timeLabel() const { return label_.lock().get(); }

std::shared_ptr<TimeLabel> TimeLabel::add(const std::shared_ptr<rt::TextField>& label) {
    ServerClock* c = current();
    return c ? c->add(label) : nullptr;
}

void TimeLabel::remove(const rt::TextField* label) {
    if (ServerClock* c = current()) c->remove(label);
}

void TimeLabel::write() {
    if (auto l = label_.lock()) l->setText(StringUtils::GetTime(otherTime_));
}

void TimeLabel::setValue(double seconds) {
    timer_.stop();
    // The old handler goes before a new one is added, otherwise a second call would take off two
    // seconds per tick.
    tick_.disconnect();
    otherTime_ = seconds;
    write();
    if (seconds == 0) {
        // Zero completes at once without starting the timer. Nothing of this object is used after
        // the dispatch.
        complete.dispatch();
        return;
    }
    tick_ = timer_.tick.add([this] { onTick(); });
    timer_.reset();
    timer_.start();
}

void TimeLabel::onTick() {
    // Counts ticks and does not read the clock: 2.5 goes to 1.5, 0.5 and -0.5, ending on the third
    // tick.
    otherTime_ -= 1;
    if (otherTime_ <= 0) {
        // Stopped before the dispatch, so a listener can call setValue and its new countdown keeps
        // running.
        timer_.stop();
        tick_.disconnect();
        // This local copy can still be asked after a listener has freed the object.
        std::weak_ptr<char> alive = life_;
        complete.dispatch();
        if (alive.expired()) return;  // freed by a listener: nothing left to write
    }
    // After "complete": an ended countdown shows zero, a restarted one its new time.
    write();
}

void TimeLabel::endTime(double end) {
    clock_.rebase();
    // The end is in seconds, the clock in milliseconds.
    const double remaining = end * 1000 - double(clock_.date());
    if (remaining > 0)
        setValue(remaining / 1000);
    else
        complete.dispatch();
}

void TimeLabel::creatTime(double created, double lifetime) {
    clock_.rebase();
    const double remaining = (created + lifetime) * 1000 - double(clock_.date());
    // A lifetime already over does nothing here, while endTime dispatches complete. Created at 100
    // with lifetime 50, a clock at 120 leaves 30 seconds.
    if (remaining > 0) setValue(remaining / 1000);
}

void TimeLabel::setZhengdian() {
    // Needed first, because secondsToFullHour counts from the base.
    clock_.rebase();
    setValue(double(clock_.secondsToFullHour()));
}

void TimeLabel::dispose() {
    // Ends the countdown without dispatching complete; a later setValue starts it again.
    timer_.stop();
    tick_.disconnect();
}

// Class level: the running client's server clock; without a client, the device clock.

void TimeLabel::setServerTime(std::int32_t seconds) {
    if (ServerClock* c = current()) c->setServerTime(seconds);
}

double TimeLabel::getNowTime() {
    if (ServerClock* c = current()) return c->getNowTime();
    // A temporary clock without a loop takes the device time when it is built.
    return ServerClock().getNowTime();
}

std::int64_t TimeLabel::getDayTime() {
    if (ServerClock* c = current()) return c->getDayTime();
    return ServerClock().getDayTime();
}

std::int64_t TimeLabel::getNextHours() {
    if (ServerClock* c = current()) return c->getNextHours();
    return ServerClock().getNextHours();
}

std::int64_t TimeLabel::getTimerToStrling(std::string_view open, std::string_view duration) {
    if (ServerClock* c = current()) return c->getTimerToStrling(open, duration);
    return ServerClock().getTimerToStrling(open, duration);
}

std::int64_t TimeLabel::getNextTimerToStrling(std::string_view open) {
    if (ServerClock* c = current()) return c->getNextTimerToStrling(open);
    return ServerClock().getNextTimerToStrling(open);
}

std::int64_t TimeLabel::getDateTimerToStrling(std::string_view date, std::string_view open, std::string_view duration) {
    // Depends only on the texts and the local zone, so no client is looked up.
    return ServerClock::getDateTimerToStrling(date, open, duration);
}

std::int64_t TimeLabel::runTime() {
    ServerClock* c = current();
    return c ? c->runTime() : 0;
}

}  // namespace game
