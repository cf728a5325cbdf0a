/*
 * Turns log lines into escaped, time-stamped text for a log file and for stderr, and with
 * DEV_CONSOLE also keeps recent lines and runs typed commands. A line goes through write() and
 * emit() into two buffers, one for the file and one for stderr. Full buffers, each loop turn and
 * flush() hand them to the Writer, whose thread does the system calls in order. At a crash the
 * signal handler writes the Writer's queue first and the console's buffers after it, so the order
 * holds there too.
 */
#include "runtime/console/Console.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

#include "runtime/loop/Loop.h"

namespace rt {
namespace {

constexpr const char* kIndent = "    ";

// Writes the byte as \x and two hex digits: 0x1B becomes \x1B.
void appendHex(std::string& out, unsigned char c) {
    static const char* digits = "0123456789ABCDEF";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

// Whether any of the 8 bytes at p is below 0x20 or 0x7F (UTF-8 bytes above 0x7F are not).
bool hasControl(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    // Tests eight bytes in one go. Subtracting 0x20 sets the top bit of a byte below it (0x1F
    // gives 0xFF, while 'A', 0x41, gives 0x21), and `~x` drops bytes of 0x80 and above, which had
    // that bit already.
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::uint64_t below = (x - ones * 0x20) & ~x & highs;
    // The XOR turns 0x7F into 0, so the same trick can look for a byte below 1.
    const std::uint64_t y = x ^ (ones * 0x7f);
    const std::uint64_t del = (y - ones) & ~y & highs;
    return (below | del) != 0;
}

// Appends text with control characters escaped; newlines become indented continuation
// lines when `multiline`, else "\n". UTF-8 text passes unchanged, a run at a time.
void appendSafe(std::string& out, std::string_view text, bool multiline) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    // A tab stays as it is in text but is escaped in a channel name.
    const auto passes = [multiline](unsigned char c) { return (c >= 0x20 && c != 0x7f) || (c == '\t' && multiline); };
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t run = i;
        // Eight bytes at a time; a block with a byte below 0x20 (a tab, say) one byte at a
        // time, to its end.
        for (;;) {
            while (i + 8 <= n && !hasControl(text.data() + i)) i += 8;
            // Near the end of the text the block is shorter than eight bytes, so the last few are
            // tested singly.
            const std::size_t blockEnd = std::min(n, i + 8);
            while (i < blockEnd && passes(static_cast<unsigned char>(text[i]))) ++i;
            // Leaves with `i` on a byte to escape, or at the end. A block that passed whole, such
            // as one with a tab, goes back to the fast loop.
            if (i < blockEnd || i == n) break;
        }
        out.append(text.data() + run, i - run);
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i++]);
        // The CR of a CR LF pair is dropped and the LF handled in the next round; a lone CR comes
        // out as \x0D.
        if (c == '\r' && i < text.size() && text[i] == '\n') continue;
        if (c == '\n') {
            if (multiline) {
                out += '\n';
                out += kIndent;
            } else {
                out += "\\n";
            }
        } else {
            appendHex(out, c);
        }
    }
}

// "2026-01-02 03:04:05.678": the local date and time worked out once a second, the whole
// stamp written out once a millisecond.
void appendTimestamp(std::string& out) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Kept per thread, so no lock is needed. The -1 makes the first call fill both parts.
    thread_local std::int64_t cachedMs = -1, cachedSecond = -1;
    thread_local char cached[48];
    thread_local std::size_t dateSize = 0;
    if (ms != cachedMs) {
        const auto seconds = ms / 1000;
        if (seconds != cachedSecond) {
            const auto t = static_cast<std::time_t>(seconds);
            std::tm tm{};
            localtime_r(&t, &tm);
            // Four bytes are held back for the point and the three digits of the milliseconds.
            dateSize = std::strftime(cached, sizeof cached - 4, "%Y-%m-%d %H:%M:%S", &tm);
            cachedSecond = seconds;
        }
        const auto milli = static_cast<int>(ms % 1000);
        // Overwrites strftime's closing zero; the length comes from `dateSize`, not from a
        // terminator. For 678 the digits are 6, 67 % 10 = 7 and 8.
        cached[dateSize] = '.';
        cached[dateSize + 1] = static_cast<char>('0' + milli / 100);
        cached[dateSize + 2] = static_cast<char>('0' + milli / 10 % 10);
        cached[dateSize + 3] = static_cast<char>('0' + milli % 10);
        cachedMs = ms;
    }
    out.append(cached, dateSize + 4);
}

// Counts on the steady clock, so that setting the system time does not disturb the spacing of the
// repeat notices.
std::int64_t steadySeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

// Goes on after a partial write and gives up when write() returns an error or 0. It allocates
// nothing, which the crash handler relies on.
void writeAll(int fd, const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// The console whose buffers a crash or the exit writes out.
std::atomic<Console*> flushedAtEnd{nullptr};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The handlers found at install, in the order of kCrashSignals; flushForCrash() puts the matching
// one back.
struct sigaction previousActions[std::size(kCrashSignals)];

}  // namespace

// Writes what the console hands it, in order, on a thread of its own: text for the file or
// for stderr, and the file's turn-over. A crash writes what is still queued from the signal
// handler (system calls only); in a process forked from the console's, where the thread
// does not exist, each hand-over is written at once.
class Console::Writer {
public:
    // Rotate travels through the same queue as the text, so the file turns over exactly between
    // the lines before and after it.
    enum class Kind { File, Stderr, Rotate };

    Writer(std::filesystem::path path, bool rotateFirst, std::size_t queueBytes)
        : path_(std::move(path)), old_(path_.string() + ".old"), queueBytes_(queueBytes), owner_(::getpid()) {
        // The file is opened before the thread starts, so the console can ask for the descriptor
        // as soon as the constructor returns.
        if (!path_.empty()) {
            if (rotateFirst) rotate();
            else open(false);
        }
        thread_ = std::thread([this] { run(); });
        threadId_ = thread_.native_handle();
    }
    ~Writer() {
        if (::getpid() == owner_) {
            {
                std::lock_guard lock(mutex_);
                // Set under the lock so that the thread cannot miss it between testing its
                // condition and going to sleep. run() still empties the queue before it ends.
                stop_ = true;
            }
            work_.notify_all();
            thread_.join();
        } else {
            // Destroying a joinable std::thread would end the program, and there is nothing to
            // join here, so the handle moves into an object that is not deleted.
            new std::thread(std::move(thread_));  // the parent's thread, which this process lacks: let go
        }
        if (fd_ >= 0) ::close(fd_);
    }
    int fileDescriptor() const { return fd_.load(); }

    // Takes the text to be written after what came before; `bytes` is left empty, with room.
    void hand(Kind kind, std::string& bytes) {
        if (kind != Kind::Rotate && bytes.empty()) return;
        // After a crash the thread writes no more, so text handed over now is dropped.
        if (crashed_) return bytes.clear();
        if (::getpid() != owner_) {
            write({kind, std::move(bytes)});
            bytes.clear();
            return;
        }
        std::unique_lock lock(mutex_);
        // Holds the caller back while the queue is full, which bounds the memory a flood can take.
        // An empty queue lets a text through whatever its size, so one larger than the limit
        // cannot wait for ever.
        room_.wait(lock, [&] { return queued_ < queueBytes_ || queue_.empty(); });
        queued_ += bytes.size();
        // The caller gets back a used string with its capacity, so steady logging need not
        // allocate a new buffer for each hand-over.
        std::string spare;
        if (!spares_.empty()) {
            spare = std::move(spares_.back());
            spares_.pop_back();
        }
        queue_.push_back({kind, std::move(bytes)});
        bytes = std::move(spare);
        lock.unlock();
        work_.notify_one();
    }
    void rotateFile() {
        std::string none;
        hand(Kind::Rotate, none);
    }
    // Until everything handed over is written.
    void await() {
        if (::getpid() != owner_ || crashed_) return;
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the chunk taken out last may still be on its way to the
        // file.
        done_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }
    // From a signal handler: what is queued, written now, after the write under way on the
    // writer thread; the thread writes no more.
    void writeForCrash() {
        // The exchange lets the first crash through and no later one, such as a second fault
        // raised while this runs.
        if (crashed_.exchange(true) || ::getpid() != owner_) return;
        bool locked = false;
        // A plain lock could hang, since the interrupted thread may be the one holding the mutex.
        // With pauses of 1 ms it gives up after about two seconds.
        for (int i = 0; i < 2000 && !(locked = mutex_.try_lock()); ++i) pause();
        if (!locked) return;
        // When the crash is on the writer thread itself, `busy_` cannot clear while the handler
        // runs, so waiting for it would be in vain.
        const bool onWriter = pthread_equal(pthread_self(), threadId_);
        for (int i = 0; i < 2000 && busy_ && !onWriter; ++i) pause();
        for (const auto& chunk : queue_) write(chunk);
        mutex_.unlock();
    }

private:
    struct Chunk {
        Kind kind;
        std::string bytes;
    };
    static void pause() {
        timespec t{0, 1000000};
        ::nanosleep(&t, nullptr);
    }
    void open(bool truncate) {
        // The existing log is continued unless `truncate` is set; O_CLOEXEC keeps the descriptor
        // out of programs started from here.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0666);
        if (fd_ < 0) {
            const std::string said = "[console:10] cannot open the log file " + path_.string() + "\n";
            writeAll(STDERR_FILENO, said);
        }
    }
    void rotate() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        // After a successful rename the path is free and a new file is created. If the rename
        // fails, the file is emptied in place instead, so it still cannot grow without bound.
        open(::rename(path_.c_str(), old_.c_str()) != 0);  // replaces the older one
    }
    // System calls only, so that the crash handler may write too.
    void write(const Chunk& chunk) {
        switch (chunk.kind) {
            case Kind::File:
                if (fd_ >= 0) writeAll(fd_, chunk.bytes);
                break;
            case Kind::Stderr: writeAll(STDERR_FILENO, chunk.bytes); break;
            case Kind::Rotate:
                if (!path_.empty()) rotate();
                break;
        }
    }
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopped, and everything written
            Chunk chunk = std::move(queue_.front());
            queue_.pop_front();
            // Set before the lock is released, so await() does not see an empty queue and an idle
            // writer while a chunk is in hand.
            busy_ = true;
            lock.unlock();
            write(chunk);  // a crash handler waits for it: what was taken from the queue is written
            // Cleared before the lock is taken again: the crash handler holds the mutex while it
            // waits for this flag.
            busy_ = false;
            lock.lock();
            if (crashed_) return;
            // Lowered after the write, so the chunk being written still counts towards the limit.
            queued_ -= chunk.bytes.size();
            chunk.bytes.clear();
            // At most four emptied strings are kept for reuse; further ones are freed.
            if (spares_.size() < 4) spares_.push_back(std::move(chunk.bytes));
            room_.notify_all();
            if (queue_.empty()) done_.notify_all();
        }
    }

    const std::filesystem::path path_;
    // Built once, so that rotate(), which the crash handler may reach, does not have to put the
    // name together.
    const std::string old_;
    const std::size_t queueBytes_;
    // The process that has the thread. A different getpid() means a forked child, where waiting
    // for the thread would not end.
    const pid_t owner_;
    std::atomic<int> fd_{-1};
    std::mutex mutex_;
    std::condition_variable work_, room_, done_;
    std::deque<Chunk> queue_;
    std::vector<std::string> spares_;
    std::size_t queued_ = 0;
    bool stop_ = false;
    std::atomic<bool> busy_{false}, crashed_{false};
    std::thread thread_;
    pthread_t threadId_{};
};

Console::Console(const std::filesystem::path& logDir, ConsoleOptions options) : options_(std::move(options)) {
    openFile(logDir);
    instance_ = this;
}

Console::~Console() {
    if (instance_ == this) instance_ = nullptr;
    // Uninstalling first stops new lines from coming in. Then the last repeat count is told, the
    // buffers are written out, and resetting the writer joins its thread.
    uninstall();
    endRepeats();
    flush();
    writer_.reset();
}

void Console::openFile(const std::filesystem::path& logDir) {
    bool rotateFirst = false;
    if (!logDir.empty()) {  // without a storage directory: stderr only
        std::error_code ec;
        std::filesystem::create_directories(logDir, ec);
        path_ = logDir / options_.fileName;
        fileBytes_ = std::filesystem::file_size(path_, ec);
        // No file yet, or one whose size cannot be read, counts as empty.
        if (ec) fileBytes_ = 0;
        // A log left too large by an earlier run is turned over before the first line of this one.
        rotateFirst = fileBytes_ > options_.rotateBytes;
        if (rotateFirst) fileBytes_ = 0;
    }
    writer_ = std::make_unique<Writer>(path_, rotateFirst, options_.queueBytes);
    fileOpen_ = writer_->fileDescriptor() >= 0;
}

void Console::writeFile(const std::string& text) {
    if (!fileOpen_) return;

    const auto before = fileBuffer_.size();
    appendTimestamp(fileBuffer_);
    fileBuffer_ += ' ';
    fileBuffer_ += text;
    fileBuffer_ += '\n';
    // Counts the stamp and the newline too, and runs ahead of the file's real size by what is
    // still buffered or queued.
    fileBytes_ += fileBuffer_.size() - before;
    if (fileBytes_ > options_.rotateBytes) {
        // The line that passes the limit still goes to the old file, because the buffer is handed
        // over before the turn-over; the new file starts at 0 bytes.
        flushFile();
        writer_->rotateFile();
        fileBytes_ = 0;
    } else if (fileBuffer_.size() >= options_.bufferBytes) {
        flushFile();
    }
}

void Console::flushFile() {
    if (fileOpen_) writer_->hand(Writer::Kind::File, fileBuffer_);
    fileBuffer_.clear();
}

std::string_view Console::lastStderr() const {
    // While the last line is still in the stderr buffer it is read there by offset and size; npos
    // means it was copied to `lastStderr_`.
    if (lastStderrAt_ == std::string::npos) return lastStderr_;
    return std::string_view(stderrBuffer_).substr(lastStderrAt_, lastStderrSize_);
}

void Console::writeStderr(const std::string& text) {
    if (stderrFull_) return;
    // A line equal to the one before it is just counted; endRepeats() tells the number later.
    if (text == lastStderr()) {
        ++repeats_;
        return;
    }
    endRepeats();
    // stderr has a byte budget for the whole run. The line that would pass it is replaced by one
    // notice, and from then on lines go to the file alone.
    if (stderrBytes_ + text.size() + 1 > options_.stderrBytes) {
        lastStderrAt_ = std::string::npos;
        lastStderr_ = text;
        stderrFull_ = true;
        stderrBuffer_ += "[console:5] stderr takes no more lines in this run";
        if (fileOpen_) stderrBuffer_ += "; they are in " + path_.string();
        stderrBuffer_ += '\n';
        flushStderr();
        return;
    }
    stderrBytes_ += text.size() + 1;
    // An offset and not a pointer, since appending may move the buffer.
    lastStderrAt_ = stderrBuffer_.size();
    lastStderrSize_ = text.size();
    stderrBuffer_ += text;
    stderrBuffer_ += '\n';
    if (stderrBuffer_.size() >= options_.bufferBytes) flushStderr();
}

// Five equal lines in a row print the first and then "4 more of:" with up to 120 bytes of the
// text. The last line stays remembered, so further copies are counted afresh instead of being
// printed.
void Console::endRepeats() {
    if (repeats_ == 0) return;
    std::string said = "[console:5] " + std::to_string(repeats_) + " more of: ";
    said += lastStderr().substr(0, 120);
    repeats_ = 0;
    repeatsToldAt_ = steadySeconds();
    if (stderrFull_) return;
    stderrBytes_ += said.size() + 1;
    stderrBuffer_ += said;
    stderrBuffer_ += '\n';
}

void Console::flushStderr() {
    if (stderrBuffer_.empty()) return;
    // The view would be lost with the buffer, so the text is copied out before the hand-over.
    if (lastStderrAt_ != std::string::npos) lastStderr_.assign(lastStderr());  // once a write, not once a line
    lastStderrAt_ = std::string::npos;
    writer_->hand(Writer::Kind::Stderr, stderrBuffer_);
    stderrBuffer_.clear();
}

// Run by the loop's poller when one was installed. It passes the buffers on without waiting for
// the disk, though hand() may block while the queue is full.
void Console::handOver() {
    if (repeats_ && steadySeconds() - repeatsToldAt_ >= 1) endRepeats();  // a flood says so once a second
    flushFile();
    flushStderr();
}

void Console::flush() {
    handOver();
    writer_->await();
}

void Console::awaitWrites() { writer_->await(); }

void Console::flushForCrash(int sig) {
    if (Console* c = flushedAtEnd.load()) {
        // The queue holds older text than the buffers, so it goes out first.
        c->writer_->writeForCrash();
        if (c->fileOpen_ && c->writer_->fileDescriptor() >= 0) writeAll(c->writer_->fileDescriptor(), c->fileBuffer_);
        writeAll(STDERR_FILENO, c->stderrBuffer_);
    }
    // Puts back the handler that was there before, so the crash ends as it would have without the
    // console.
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == sig) sigaction(sig, &previousActions[i], nullptr);
    // A fault comes back when the handler returns, now to the previous handler; a signal
    // that was sent is sent again.
    if (sig == SIGABRT) raise(sig);
}

void Console::install(Loop& loop, LogFilter reads) {
    install(std::move(reads));
    turns_ = loop.addPoller([this] { handOver(); });
}

void Console::install(LogFilter reads) {
    if (installed_) return;
    // The former target is kept so that uninstall() can put it back.
    previous_ = setLogTarget({[this](const LogLine& l) { write(l); }, std::move(reads)});
    installed_ = true;
    flushedAtEnd = this;
    // Done once in the process, however many consoles come and go; exit and crash look up the
    // current one in `flushedAtEnd`.
    static const bool handlersSet = [] {
        std::atexit([] {
            if (Console* c = flushedAtEnd.load()) c->flush();
        });
        struct sigaction action{};
        action.sa_handler = &Console::flushForCrash;
        sigemptyset(&action.sa_mask);
        // Leaves the signal unblocked inside the handler, so the raise() at its end takes effect
        // at once.
        action.sa_flags = SA_NODEFER;
        for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
            sigaction(kCrashSignals[i], &action, &previousActions[i]);
        return true;
    }();
    (void)handlersSet;
    // They reached stderr when they were logged; the file and the on-screen list lack them.
    auto early = takeEarlyLines();
    if (early.dropped)
        early.lines.push_back({"console", std::to_string(early.dropped) + " more lines logged before the console were not kept", 5});
    // Goes to record() and not to write(), which would print the lines on stderr a second time.
    for (const auto& l : early.lines) record(l, formatLine(l));
}

void Console::uninstall() {
    if (!installed_) return;
    turns_.disconnect();
    // Cleared only when it is still this console, as one installed later may have taken the place.
    if (flushedAtEnd == this) flushedAtEnd = nullptr;
    // Flushed while still the log target; the former target takes over after that.
    flush();
    setLogTarget(std::move(previous_));
    previous_ = {};
    installed_ = false;
}

std::string Console::formatLine(const LogLine& line) {
    std::string out;
    formatInto(out, line);
    return out;
}

void Console::formatInto(std::string& out, const LogLine& line) {
    out.clear();
    appendPrefix(out, line);
    appendSafe(out, line.text, true);
}

void Console::appendPrefix(std::string& out, const LogLine& line) {
    out += '[';
    // The channel is escaped as a single line, so a newline in its name cannot split the prefix.
    // Channel "audio" with priority 1 gives "[audio:1] ".
    appendSafe(out, line.channel, false);
    out += ':';
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, line.priority).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
    out += "] ";
}

void Console::write(const LogLine& line) {
    if (line.text.size() <= options_.maxTextBytes) return emit(line);
    // Copied only when too long, so ordinary lines pass without a copy.
    LogLine cut = line;
    cutLogText(cut.text, options_.maxTextBytes);
    emit(cut);
}

void Console::emit(const LogLine& line) {
    std::string text = std::move(text_);  // its room is used again; a line logged meanwhile takes its own
    // A flood is of one channel and priority: its "[channel:priority] " is made once.
    if (line.priority != prefixPriority_ || line.channel != prefixChannel_ || prefix_.empty()) {
        // Rebuilt when channel or priority differs from the line before; the empty test covers the
        // first line.
        prefix_.clear();
        appendPrefix(prefix_, line);
        prefixChannel_ = line.channel;
        prefixPriority_ = line.priority;
    }
    text.assign(prefix_);
    appendSafe(text, line.text, true);
    if (options_.toStderr) writeStderr(text);
    record(line, text);
    text_ = std::move(text);
    if (line.channel == "Wrong") flush();  // what a person reads after a failure is on disk
}

void Console::record([[maybe_unused]] const LogLine& line, const std::string& text) {
    writeFile(text);
#ifdef DEV_CONSOLE
    // Tries the channel found last time before searching the list, which helps when many lines
    // come from one channel.
    if (lastChannel_ >= channels_.size() || channels_[lastChannel_] != line.channel) {
        const auto seen = std::find(channels_.begin(), channels_.end(), line.channel);
        lastChannel_ = static_cast<std::size_t>(seen - channels_.begin());
        if (seen == channels_.end()) channels_.push_back(line.channel);
    }
    // Grows up to `keepLines` and then works as a ring: `recentNext_` is the oldest line and the
    // next to be overwritten. With three lines kept it runs 0, 1, 2, 0. A limit of 0 keeps none.
    if (recent_.size() < options_.keepLines) {
        recent_.push_back(line);
    } else if (!recent_.empty()) {
        LogLine& oldest = recent_[recentNext_];  // its room holds the new line
        oldest.channel = line.channel;
        oldest.text = line.text;
        oldest.priority = line.priority;
        recentNext_ = (recentNext_ + 1) % recent_.size();
    }
    if (!dispatching_ && lineAdded.numListeners() > 0) {  // a listener that logs must not loop
        dispatching_ = true;
        guarded([&] { lineAdded.dispatch(line); });
        dispatching_ = false;
    }
#endif
}

#ifdef DEV_CONSOLE

// Adding a name that exists replaces its function.
void Console::addCommand(std::string name, CommandFn fn) { commands_[std::move(name)] = std::move(fn); }

void Console::removeCommand(std::string_view name) {
    if (auto it = commands_.find(name); it != commands_.end()) commands_.erase(it);
}

bool Console::hasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

std::vector<LogLine> Console::lines(std::string_view channel, int minPriority, std::size_t most) const {
    std::vector<LogLine> out;
    for (std::size_t i = recent_.size(); i > 0 && out.size() < most; --i) {  // newest first
        // Counts back from the newest line. With three lines and `recentNext_` at 1, the slots
        // visited are 0, 2 and 1.
        const LogLine& l = recent_[(recentNext_ + i - 1) % recent_.size()];
        if ((channel.empty() || l.channel == channel) && l.priority >= minPriority) out.push_back(l);
    }
    // Searching from the newest end makes `most` keep the latest matches; the result is turned
    // round to run oldest first.
    std::reverse(out.begin(), out.end());
    return out;
}

// Splits a typed line into name, raw rest and arguments, then runs the command. For /give "iron
// sword" 3 the name is give, `rest` is "iron sword" 3 with its quotes, and `args` holds iron sword
// and 3. Blank input, a missing slash and an unknown name return false.
bool Console::execute(std::string_view typed) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    if (typed.empty()) return false;
    // Echoed before it is checked, so the log shows rejected input too.
    write({"console", "> " + std::string(typed), 0});
    if (typed.front() != '/') {
        write({"console", "commands begin with \"/\"", 5});
        return false;
    }
    typed.remove_prefix(1);

    ConsoleCall call;
    std::size_t i = 0;
    while (i < typed.size() && !isSpace(typed[i])) ++i;
    call.name = std::string(typed.substr(0, i));
    while (i < typed.size() && isSpace(typed[i])) ++i;
    call.rest = std::string(typed.substr(i));
    while (i < typed.size()) {
        std::string arg;
        if (typed[i] == '"') {
            const auto close = typed.find('"', i + 1);
            // A quote that is not closed takes everything to the end of the line. Empty quotes
            // give an empty argument.
            const auto end = close == std::string_view::npos ? typed.size() : close;
            arg = std::string(typed.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? typed.size() : close + 1;
        } else {
            const auto start = i;
            while (i < typed.size() && !isSpace(typed[i])) ++i;
            arg = std::string(typed.substr(start, i - start));
        }
        call.args.push_back(std::move(arg));
        while (i < typed.size() && isSpace(typed[i])) ++i;
    }

    auto it = commands_.find(call.name);
    if (it == commands_.end()) {
        std::string known;
        // Lists the registered names in the error, separated by commas.
        for (const auto& [name, _] : commands_) known += (known.empty() ? "" : ", ") + name;
        write({"console", "unknown command \"/" + call.name + "\"" + (known.empty() ? "" : "; known: " + known), 5});
        return false;
    }
    auto fn = it->second;  // the command may remove itself
    return guarded([&] { fn(call); });
}

#endif  // DEV_CONSOLE

}  // namespace rt
