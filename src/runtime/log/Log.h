#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// One log line on a named channel ("network", "Wrong", "Csv", ...). Higher priority is
// more severe; uncaught errors use priority 10.
struct LogLine {
    std::string channel;
    std::string text;
    int priority = 0;
};

using LogSink = std::function<void(const LogLine&)>;

// Writes a line to the installed sink (stderr until a console installs itself).
void log(std::string_view channel, std::string_view text, int priority = 0);

// Replaces the sink; returns the previous one so a scoped user can restore it.
LogSink setLogSink(LogSink sink);

// The sink used when nothing else is installed: one line on stderr.
void logToStderr(const LogLine& line);

constexpr int kWrongPriority = 10;

// Runs fn; an exception escaping it is logged on "Wrong" at priority 10 and swallowed,
// so one failing callback never stops the loop. Returns false when fn threw.
bool guarded(const std::function<void()>& fn);

}  // namespace rt
