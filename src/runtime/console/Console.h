#pragma once
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/signal/Connection.h"
#ifdef DEV_CONSOLE
#include "runtime/signal/Signal.h"
#endif

namespace rt {

class Loop;

struct ConsoleOptions {
    bool toStderr = true;
    std::string fileName = "console.log";
    // A log file that grows past this (at start or while running) is moved to
    // <fileName>.old, replacing the one there, and a new file begun: the log takes at
    // most about twice this on disk.
    std::uintmax_t rotateBytes = 4u << 20;
    // A line's text is cut at this length (cutLogText).
    std::size_t maxTextBytes = kMaxLogTextBytes;
    // Lines kept for the on-screen console (developer builds).
    std::size_t keepLines = 500;
    // Text held for the file and for stderr before it is written: each loop turn, a "Wrong"
    // line, the end of the run and a crash write it sooner.
    std::size_t bufferBytes = 64u << 10;
    // The file and stderr are written by a thread of the console's own, so a slow disk or
    // terminal never holds up the loop: text handed to it and not yet written takes at most
    // this much; beyond it the loop waits.
    std::size_t queueBytes = 4u << 20;
    // stderr cannot be turned over like the file: it takes at most this much in a run (as
    // much as the file keeps on disk), and a line repeated takes one line and a count.
    std::uintmax_t stderrBytes = 8u << 20;
};

#ifdef DEV_CONSOLE
// One typed slash command: "/gm add 90001 100" gives name "gm", args {"add", "90001",
// "100"} and rest "add 90001 100" (the raw text after the name). Double quotes group an
// argument with spaces.
struct ConsoleCall {
    std::string name;
    std::vector<std::string> args;
    std::string rest;
};
#endif

// The debug console. Every build: log lines on named channels with priorities go to
// stderr and are appended to a log file in the directory given at start; install()
// makes it the sink of rt::log, and writes the lines logged before it to the file. A line's
// text never breaks the file's line structure: its continuation lines are indented and
// control characters are escaped.
// The file and stderr get the same lines; both are buffered (see ConsoleOptions) and
// written, in order, by the console's writer thread.
// Developer builds (DEV_CONSOLE) add slash commands, the typed command line and the
// recent lines by channel and priority for the on-screen part.
class Console {
public:
    // An empty logDir writes no file.
    explicit Console(const std::filesystem::path& logDir, ConsoleOptions options = {});
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Installs the console as the log sink with `reads` as its filter: a line the console
    // does not keep is never built. With a loop, what is buffered is written each turn.
    void install(LogFilter reads = {});
    void install(Loop& loop, LogFilter reads = {});
    void uninstall();
    // Writes out what is buffered for the file and stderr, and waits until it is written.
    void flush();
    // Waits until what was handed to the writer thread (each loop turn) is written.
    void awaitWrites();
    // The console of the run: the one made last, while it exists (none in most tests).
    // Start-up code that adds tester commands finds it here.
    static Console* instance() { return instance_; }
    bool installed() const { return installed_; }

    void write(const LogLine& line);
    const std::filesystem::path& logFile() const { return path_; }
    bool fileOpen() const { return fileOpen_; }

    // "[channel:priority] text", with the safe form of both.
    static std::string formatLine(const LogLine& line);

#ifdef DEV_CONSOLE
    using CommandFn = std::function<void(const ConsoleCall&)>;
    // Registers (or replaces) the command "/name".
    void addCommand(std::string name, CommandFn fn);
    void removeCommand(std::string_view name);
    bool hasCommand(std::string_view name) const;

    // Runs a typed line. Returns true when a command ran; an unknown command or a line
    // that is no command gets a console line saying so. Commands run guarded.
    bool execute(std::string_view typed);

    // Channels seen so far, in first-seen order.
    const std::vector<std::string>& channels() const { return channels_; }
    // Recent lines, oldest first, of one channel (empty: all) at or above a priority; at
    // most the `most` newest of them.
    std::vector<LogLine> lines(std::string_view channel = {}, int minPriority = INT_MIN,
                               std::size_t most = SIZE_MAX) const;
    // Each line written, for the on-screen view.
    Signal<const LogLine&> lineAdded;
#endif

private:
    void openFile(const std::filesystem::path& logDir);
    void writeFile(const std::string& text);
    void writeStderr(const std::string& text);
    std::string_view lastStderr() const;
    void endRepeats();
    void handOver();
    void flushFile();
    void flushStderr();
    static void flushForCrash(int sig);
    void emit(const LogLine& line);
    static void formatInto(std::string& out, const LogLine& line);
    static void appendPrefix(std::string& out, const LogLine& line);
    void record(const LogLine& line, const std::string& text);

    ConsoleOptions options_;
    std::filesystem::path path_;
    class Writer;
    std::unique_ptr<Writer> writer_;
    bool fileOpen_ = false;
    std::uintmax_t fileBytes_ = 0;
    std::string text_;  // the line being written
    std::string prefix_, prefixChannel_;  // the last line's "[channel:priority] " and its channel
    int prefixPriority_ = 0;
    std::string fileBuffer_, stderrBuffer_;
    // The line a repeat is counted against: while it is in stderrBuffer_, where it begins
    // there (npos when it is not), else a copy made when the buffer was written out.
    std::size_t lastStderrAt_ = std::string::npos;
    std::size_t lastStderrSize_ = 0;
    std::string lastStderr_;
    std::size_t repeats_ = 0;
    std::int64_t repeatsToldAt_ = 0;  // seconds, steady clock
    std::uintmax_t stderrBytes_ = 0;
    bool stderrFull_ = false;
    Connection turns_;
    bool installed_ = false;
    LogTarget previous_;  // restored with its filter
    static inline Console* instance_ = nullptr;
#ifdef DEV_CONSOLE
    std::map<std::string, CommandFn, std::less<>> commands_;
    std::vector<std::string> channels_;
    // A ring of keepLines slots, each line's strings kept for the one that takes its place.
    std::vector<LogLine> recent_;
    std::size_t recentNext_ = 0;  // the oldest slot, once the ring is full
    std::size_t lastChannel_ = 0;  // index in channels_ of the channel of the last line
    bool dispatching_ = false;
#endif
};

}  // namespace rt
