/*
 * Carries a line from log() to the installed sink, or to stderr plus a bounded early list when
 * there is none. The filter is asked before a LineBuilder fills a LogLine, and send() hands that
 * line to the sink by reference. The target, the early list and the reused line are statics shared
 * by the whole program, so logging belongs on one thread.
 */
#include "runtime/log/Log.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace rt {
namespace {
// No sink: stderr, with the early lines kept (see takeEarlyLines).
LogTarget& targetRef() {
    static LogTarget target{{}, {}};
    return target;
}
EarlyLines& early() {
    static EarlyLines e;
    return e;
}
void keepEarly(const LogLine& line) {
    auto& e = early();
    if (e.lines.size() < kMaxEarlyLines) {
        e.lines.push_back(line);
        // Only the kept copy is cut; stderr has already had the full text.
        cutLogText(e.lines.back().text);
    } else {
        ++e.dropped;
    }
}
// Lines are logged on the loop's thread, as the sink is installed. Never destroyed: a
// static's destructor may still log.
LogLine& reusedLine() {
    static LogLine* line = new LogLine;
    return *line;
}
bool reusedBusy = false;
}  // namespace

// The first builder alive takes the shared line; one made inside a sink finds it busy and fills
// own_, so the outer line stays intact.
LineBuilder::LineBuilder(std::string_view channel, int priority) : reused_(!reusedBusy) {
    line_ = reused_ ? &reusedLine() : &own_;
    reusedBusy = reusedBusy || reused_;
    line_->channel.assign(channel);
    line_->text.clear();
    line_->priority = priority;
}

LineBuilder::~LineBuilder() {
    if (reused_) reusedBusy = false;
}

void LineBuilder::send() {
    auto& sink = targetRef().sink;
    if (sink) {
        sink(*line_);
    } else {
        logToStderr(*line_);
        keepEarly(*line_);
    }
}

bool cutLogText(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return false;
    // Backs up over continuation bytes: with maxBytes 2, "aé" (3 bytes) is cut at 1 and 2 bytes
    // are reported. The note comes on top of maxBytes.
    std::size_t at = maxBytes;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;  // inside a UTF-8 sequence
    const std::size_t cut = text.size() - at;
    text.resize(at);
    text += "… (" + std::to_string(cut) + " more bytes not logged)";
    return true;
}

// Leaves an empty list and a zero dropped count behind.
EarlyLines takeEarlyLines() { return std::exchange(early(), {}); }

void logToStderr(const LogLine& line) {
    std::fprintf(stderr, "[%s:%d] %s\n", line.channel.c_str(), line.priority, line.text.c_str());
}

bool logReads(std::string_view channel, int priority) {
    const auto& reads = targetRef().reads;
    return !reads || reads(channel, priority);
}

void log(std::string_view channel, std::string_view text, int priority) {
    if (!logReads(channel, priority)) return;
    LineBuilder line(channel, priority);
    line.text().assign(text);
    line.send();
}

LogSink setLogSink(LogSink sink) { return setLogTarget({std::move(sink), {}}).sink; }

LogTarget setLogTarget(LogTarget target) {
    auto old = std::move(targetRef());
    targetRef() = std::move(target);
    return old;
}

// fn may also just rethrow the current exception, as Loop::frame does, to have it logged here.
bool guarded(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log("Wrong", e.what(), kWrongPriority);
    } catch (...) {
        log("Wrong", "unknown exception", kWrongPriority);
    }
    return false;
}

}  // namespace rt
