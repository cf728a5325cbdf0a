#include "runtime/log/Log.h"

#include <cstdio>
#include <exception>

namespace rt {
namespace {
LogSink& sinkRef() {
    static LogSink sink = logToStderr;
    return sink;
}
}  // namespace

void logToStderr(const LogLine& line) {
    std::fprintf(stderr, "[%s:%d] %s\n", line.channel.c_str(), line.priority, line.text.c_str());
}

void log(std::string_view channel, std::string_view text, int priority) {
    auto& sink = sinkRef();
    LogLine line{std::string(channel), std::string(text), priority};
    if (sink)
        sink(line);
    else
        logToStderr(line);
}

LogSink setLogSink(LogSink sink) {
    auto old = std::move(sinkRef());
    sinkRef() = std::move(sink);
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
