#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Lines written while no sink was installed, oldest first, and how many more came than
// were kept. They went to stderr; a console takes them once for its log file, since the
// start-up logs before a console exists (a store file set aside, for one).
struct EarlyLines {
    std::vector<LogLine> lines;
    std::size_t dropped = 0;
};
EarlyLines takeEarlyLines();
constexpr std::size_t kMaxEarlyLines = 500;

// Whether a line on `channel` at `priority` would be read now.
bool logReads(std::string_view channel, int priority);

// As log(), with the text made by `makeText()` only when the line is read: the form for
// text that costs something to build (a message's fields).
template <class MakeText>
void logWith(std::string_view channel, int priority, MakeText&& makeText) {
    if (logReads(channel, priority)) log(channel, makeText(), priority);
}

// A line handed to the sink in one LogLine kept from line to line, so a line of a flood
// allocates nothing; a line logged while one is on its way (by a sink, a listener) takes
// a LogLine of its own.
class LineBuilder {
public:
    LineBuilder(std::string_view channel, int priority);
    ~LineBuilder();
    LineBuilder(const LineBuilder&) = delete;
    LineBuilder& operator=(const LineBuilder&) = delete;
    // Empty at first: the text is appended here.
    std::string& text() { return line_->text; }
    // To the installed sink (or stderr), once.
    void send();

private:
    LogLine own_;
    LogLine* line_;
    bool reused_;
};

// As logWith(), with `appendText(std::string&)` appending the text straight into the line
// handed to the sink: no text of its own, no copy.
template <class AppendText>
void logAppending(std::string_view channel, int priority, AppendText&& appendText) {
    if (!logReads(channel, priority)) return;
    LineBuilder line(channel, priority);
    appendText(line.text());
    line.send();
}

// Replaces the sink (reading every line); returns the previous one so a scoped user can
// restore it. An empty sink is the built-in one: stderr, with the early lines kept.
LogSink setLogSink(LogSink sink);
// Replaces sink and filter; returns the previous pair.
LogTarget setLogTarget(LogTarget target);

// The sink used when nothing else is installed: one line on stderr.
void logToStderr(const LogLine& line);

constexpr int kWrongPriority = 10;

// The longest text one line keeps (a whole received message can be far longer): the log
// grows by a bounded amount per line whatever a server sends.
constexpr std::size_t kMaxLogTextBytes = 4096;
// Cuts text longer than maxBytes at a character boundary and says how much went.
// False when it was short enough already.
bool cutLogText(std::string& text, std::size_t maxBytes = kMaxLogTextBytes);

// Runs fn; an exception escaping it is logged on "Wrong" at priority 10 and swallowed,
// so one failing callback never stops the loop. Returns false when fn threw.
bool guarded(const std::function<void()>& fn);

}  // namespace rt
