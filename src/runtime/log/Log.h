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
// Whether the sink reads lines of this channel at this priority. A line nothing reads is
// never built: no text, no copy. Empty: every line is read.
using LogFilter = std::function<bool(std::string_view channel, int priority)>;

// A sink and what it reads, installed together.
struct LogTarget {
    LogSink sink;
    LogFilter reads;
};

// Writes a line to the installed sink (stderr until a console installs itself), when the
// sink reads it.
void log(std::string_view channel, std::string_view text, int priority = 0);

// Whether a line on `channel` at `priority` would be read now.
bool logReads(std::string_view channel, int priority);

// As log(), with the text made by `makeText()` only when the line is read: the form for
// text that costs something to build (a message's fields).
template <class MakeText>
void logWith(std::string_view channel, int priority, MakeText&& makeText) {
    if (logReads(channel, priority)) log(channel, makeText(), priority);
}

// Replaces the sink (reading every line); returns the previous one so a scoped user can
// restore it.
LogSink setLogSink(LogSink sink);
// Replaces sink and filter; returns the previous pair.
LogTarget setLogTarget(LogTarget target);

// The sink used when nothing else is installed: one line on stderr.
void logToStderr(const LogLine& line);

constexpr int kWrongPriority = 10;

// Runs fn; an exception escaping it is logged on "Wrong" at priority 10 and swallowed,
// so one failing callback never stops the loop. Returns false when fn threw.
bool guarded(const std::function<void()>& fn);

}  // namespace rt
