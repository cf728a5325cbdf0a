#include "runtime/log/Log.h"

#include <cstdio>
#include <exception>

namespace rt {
namespace {
LogTarget& targetRef() {
    static LogTarget target{logToStderr, {}};
    return target;
}
}  // namespace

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
    if (sink)
        sink(line);
    else
        logToStderr(line);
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
