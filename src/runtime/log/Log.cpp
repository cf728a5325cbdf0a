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
void keepEarly(LogLine line) {
    auto& e = early();
    if (e.lines.size() < kMaxEarlyLines) {
        cutLogText(line.text);
        e.lines.push_back(std::move(line));
    } else {
        ++e.dropped;
    }
}
}  // namespace

bool cutLogText(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return false;
    std::size_t at = maxBytes;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;  // inside a UTF-8 sequence
    const std::size_t cut = text.size() - at;
    text.resize(at);
    text += "… (" + std::to_string(cut) + " more bytes not logged)";
    return true;
}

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
    auto& sink = targetRef().sink;
    LogLine line{std::string(channel), std::string(text), priority};
    if (sink) {
        sink(line);
    } else {
        logToStderr(line);
        keepEarly(std::move(line));
    }
}

LogSink setLogSink(LogSink sink) { return setLogTarget({std::move(sink), {}}).sink; }

LogTarget setLogTarget(LogTarget target) {
    auto old = std::move(targetRef());
    targetRef() = std::move(target);
    return old;
}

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
