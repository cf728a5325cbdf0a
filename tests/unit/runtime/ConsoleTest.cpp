/*
 * Checks the log console from a written line to where it ends up: the file, stderr, the
 * recent-line list and, in developer builds, the commands typed into it. A line goes into a
 * buffer, a loop turn hands the buffer to a writer thread, and flush, destruction, a crash or an
 * exit pushes out what is left. The tests therefore read the file after one of these steps, or
 * check that nothing has arrived before it. The fixture gives each test its own directory and an
 * options object, which has to be changed before the console is built from it. Several tests put
 * the console in an inner block because its destructor does part of the work they check.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "runtime/console/Console.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's directory. It is emptied first because a console appends to a log it finds, so
    // leftovers from a killed run would appear in the results. Stderr output is off unless a test
    // turns it on.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("console_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        options.toStderr = false;
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that does not exist gives an empty list, the same as an empty file.
    std::vector<std::string> fileLines(const fs::path& p) const {
        std::ifstream in(p);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The file's lines without their time stamps (continuation lines have none).
    std::vector<std::string> entries(const fs::path& p) const {
        auto lines = fileLines(p);
        // The stamp has one space inside and one after it, so the text starts past the second
        // space: "D T [c:0] fresh" becomes "[c:0] fresh". Continuation lines start with four
        // spaces and must be skipped, or the cut would eat their text.
        for (auto& l : lines)
            if (!l.starts_with("    ")) l = l.substr(l.find(' ', l.find(' ') + 1) + 1);
        return lines;
    }

    fs::path dir;
    rt::ConsoleOptions options;
};

TEST_F(ConsoleTest, LinesGoToTheLogFileWithoutBreakingItsLineStructure) {
    {
        rt::Console console(dir / "storage", options);
        ASSERT_TRUE(console.fileOpen());
        console.write({"network", "connect 127.0.0.1:29000", 10});
        // The text breaks into three lines, with four spaces put before the second and third; "
        // at a()" had four of its own and so ends up with eight. The \r\n counts as one break, and
        // the final newline adds no empty line.
        console.write({"Wrong", "Error: boom\n    at a()\r\nat b()\n", 10});
        // Control bytes are written out as \x1B and \x01, so a logged text cannot send commands to
        // a terminal, while the UTF-8 characters and the plain brackets stay as they are.
        console.write({"guide", "开始新手引导[x]\x1b[2J\x01", 0});
        // A newline in the channel is written as the two characters \n, not as a real break, since
        // the channel is part of the line's head.
        console.write({"bad\nchannel", "t", 1});
    }
    rt::Console again(dir / "storage", options);  // a second run appends
    again.write({"Csv", "miss", 3});
    again.flush();
    EXPECT_EQ(entries(again.logFile()), (std::vector<std::string>{
                                            "[network:10] connect 127.0.0.1:29000",
                                            "[Wrong:10] Error: boom",
                                            "        at a()",
                                            "    at b()",
                                            "[guide:0] 开始新手引导[x]\\x1B[2J\\x01",
                                            "[bad\\nchannel:1] t",
                                            "[Csv:3] miss",
                                        }));
    // A line that is not a continuation must begin with the digit of a time stamp; this is what
    // lets a reader tell where an entry starts.
    for (const auto& l : fileLines(again.logFile())) {
        if (!l.starts_with("    ")) {
            EXPECT_TRUE(l.size() > 4 && std::isdigit(static_cast<unsigned char>(l[0]))) << l;
        }
    }
}

TEST_F(ConsoleTest, InstalledConsoleIsTheLogSinkUntilItGoes) {
    // Has to exist before the console, so that it is the sink the console replaces and later puts
    // back. While the console is installed the capture must stay empty.
    testsupport::LogCapture capture;
    {
        rt::Console console(dir, options);
        console.install();
        rt::log("NetWorks", "协议：Gateway_ClienAndGatewayLogin_11_4没有收到", 10);
        EXPECT_TRUE(capture.lines.empty());
        console.flush();
        EXPECT_EQ(entries(console.logFile()).back(), "[NetWorks:10] 协议：Gateway_ClienAndGatewayLogin_11_4没有收到");
    }
    rt::log("after", "x");
    EXPECT_TRUE(capture.contains("after", "x")) << "the previous sink is back";
}

TEST_F(ConsoleTest, OversizedLogFileIsMovedAsideAtStart) {
    fs::create_directories(dir);
    { std::ofstream(dir / "console.log") << std::string(100, 'x') << "\n"; }
    // The file already holds 101 bytes, over this limit, so the console moves it to
    // console.log.old on opening and starts an empty one.
    options.rotateBytes = 50;
    rt::Console console(dir, options);
    console.write({"c", "fresh", 0});
    console.flush();
    EXPECT_EQ(entries(console.logFile()), (std::vector<std::string>{"[c:0] fresh"}));
    EXPECT_EQ(fileLines(dir / "console.log.old").size(), 1u);
}

TEST_F(ConsoleTest, TheFileRotatesAtItsCapWhileRunningAndKeepsOneOldFile) {
    // A thousand lines of about 100 bytes make some 100 KB, so the file turns over about 25 times.
    options.rotateBytes = 4000;
    rt::Console console(dir, options);
    // About 100 bytes a line: the file turns over every 40 lines or so, many times.
    for (int i = 0; i < 1000; ++i) console.write({"network", "pckR-\t" + std::to_string(i) + std::string(60, 'x'), 0});
    console.flush();
    const auto old = fs::path(dir / "console.log.old");
    EXPECT_LE(fs::file_size(console.logFile()), options.rotateBytes);
    // The old file may run a little past the cap, but by no more than about two of these lines.
    EXPECT_LE(fs::file_size(old), options.rotateBytes + 200);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    // Each turn replaces the previous old file instead of numbering a new one, so the log's disk
    // use stays near twice the cap.
    EXPECT_EQ(files, 2u);
    // Nothing is lost at the turn: the old file ends where the new one begins.
    const auto before = entries(old), after = entries(console.logFile());
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // The tab marks where the counter starts, and stoi stops at the first x: "pckR-\t12xxx" gives
    // 12.
    const auto number = [](const std::string& l) { return std::stoi(l.substr(l.find('\t') + 1)); };
    EXPECT_EQ(number(before.back()) + 1, number(after.front()));
    EXPECT_EQ(number(after.back()), 999);
}

TEST_F(ConsoleTest, AnOverlongTextIsCutAtACharacterBoundary) {
    options.maxTextBytes = 10;
    rt::Console console(dir, options);
    // The last text is nine digits and two characters of three bytes each, 15 bytes in all. A cut
    // at 10 would fall inside a character, so it moves back to 9 and the note reports 15 - 9 = 6
    // bytes. A text of exactly 10 bytes is kept whole and gets no note.
    const struct {
        std::string text, kept;
    } cases[] = {
        {"0123456789", "0123456789"},
        {"0123456789ABC", "0123456789… (3 more bytes not logged)"},
        {"012345678开始", "012345678… (6 more bytes not logged)"},  // the second character would be split
    };
    for (const auto& c : cases) console.write({"n", c.text, 0});
    console.flush();
    const auto lines = entries(console.logFile());
    // Checked first because the loop below uses the line's index to look into cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], "[n:0] " + cases[i].kept);
}

TEST_F(ConsoleTest, LinesLoggedBeforeTheConsoleReachItsFileWhenItIsInstalled) {
    // The replaced sink is kept and put back on the last line, so later tests log where they did
    // before. The call after it throws away early lines left by other tests, which would upset the
    // counts below.
    auto previous = rt::setLogSink(nullptr);  // nothing installed, as at the start of a run
    (void)rt::takeEarlyLines();
    rt::log("storage", "config.json: not valid JSON, moved aside", 10);
    rt::log("start", std::string(10000, 'y'));
    // With the two lines above, kMaxEarlyLines + 5 are logged and kMaxEarlyLines are kept, so the
    // console reports 5 as lost. The file then has the kept lines, that report and "console up":
    // kMaxEarlyLines + 2.
    for (std::size_t i = 0; i < rt::kMaxEarlyLines + 3; ++i) rt::log("more", "x");
    {
        rt::Console console(dir, options);
        console.install();
        rt::log("start", "console up");
        console.flush();
        const auto lines = entries(console.logFile());
        ASSERT_EQ(lines.size(), rt::kMaxEarlyLines + 2);
        EXPECT_EQ(lines[0], "[storage:10] config.json: not valid JSON, moved aside");
        // The 10000-byte text was shortened while it waited for a console. The bound is doubled to
        // leave room for what is written around the text.
        EXPECT_LT(lines[1].size(), 2 * rt::kMaxLogTextBytes);
        EXPECT_EQ(lines[lines.size() - 2], "[console:5] 5 more lines logged before the console were not kept");
        EXPECT_EQ(lines.back(), "[start:0] console up");
    }
    EXPECT_TRUE(rt::takeEarlyLines().lines.empty()) << "taken once";
    rt::setLogSink(std::move(previous));
}

TEST_F(ConsoleTest, TheFileIsWrittenEachLoopTurnAndAtOnceForAWrongLine) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::Console console(dir, options);
    console.install(loop);
    rt::log("network", "pckR-\tx", 4);
    // Waits for the writer thread but hands it nothing new, so an empty file here means the line
    // is still in the buffer and not merely late.
    console.awaitWrites();
    EXPECT_TRUE(entries(console.logFile()).empty()) << "held until the turn";
    loop.turn();
    console.awaitWrites();
    EXPECT_EQ(entries(console.logFile()), (std::vector<std::string>{"[network:4] pckR-\tx"}));
    // No turn, flush or wait follows: the line must be in the file by the time log returns, so
    // that an error is on disk even if the program stops next.
    rt::log("Wrong", "boom", 10);
    EXPECT_EQ(entries(console.logFile()).back(), "[Wrong:10] boom");
}

// The log file on a disk that takes nothing for a while (here a pipe no one reads yet):
// the loop's turns go on, and once the disk takes bytes again every line arrives, in order.
TEST_F(ConsoleTest, AStalledLogFileNeverHoldsUpTheLoop) {
    fs::create_directories(dir);
    const fs::path fifo = dir / "console.log";
    // The pipe takes the log's name before the console exists, so the console opens it as its log
    // file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer that does not exist yet. Having the
    // reader open also lets the console open its own end without waiting.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::mutex m;
    std::condition_variable cv;
    // turned is guarded by m. late and read belong to the drain thread and are looked at here only
    // after join.
    bool turned = false, late = false;
    std::string read;
    std::thread drain([&] {
        {
            // A loop held up by the file never lets this go on; the deadline ends the test.
            std::unique_lock lock(m);
            // The predicate covers a notify sent before the wait begins and wakeups without cause.
            // If the deadline passes, the thread still goes on to empty the pipe, so a stuck loop
            // is let go and the test fails instead of hanging.
            late = !cv.wait_for(lock, std::chrono::seconds(20), [&] { return turned; });
        }
        char buf[65536];
        pollfd p{reader, POLLIN, 0};
        // The descriptor does not block, so a read from an empty pipe would return an error and
        // end the loop too early; poll waits for bytes or for the other end to close.
        while (::poll(&p, 1, 20000) > 0) {
            const auto n = ::read(reader, buf, sizeof buf);
            if (n <= 0) break;  // the console closed the file
            read.append(buf, std::size_t(n));
        }
    });
    {
        rt::ManualClock clock;
        rt::Loop loop(clock);
        // Far less than the 10 KB or so logged between two turns, so the buffer also fills up in
        // mid-turn, and that must not make log wait for the file either.
        options.bufferBytes = 4096;
        rt::Console console(dir, options);
        console.install(loop);
        // About 400 KB, several times what the pipe holds, with a turn after every 100 lines.
        for (int i = 0; i < 4000; ++i) {
            rt::log("network", "pckR-\t" + std::to_string(i) + std::string(80, 'x'), 4);
            if (i % 100 == 99) loop.turn();
        }
        {
            // Setting the flag under the lock keeps the change from falling between the thread's
            // test of it and its going to sleep, where the notify would be lost.
            std::lock_guard lock(m);
            turned = true;
        }
        // Must come before the console is destroyed at the end of this block: the destructor
        // delivers the lines still held, and the pipe cannot take them until someone reads.
        cv.notify_one();
    }
    drain.join();
    ::close(reader);
    EXPECT_FALSE(late) << "the loop waited for the file";
    std::istringstream in(read);
    int expected = 0;
    // Line n has to carry the number n, so one lost, doubled or swapped line stops the test at the
    // place where it happened.
    for (std::string l; std::getline(in, l); ++expected)
        ASSERT_EQ(std::stoi(l.substr(l.find('\t') + 1)), expected) << l;
    EXPECT_EQ(expected, 4000);
}

TEST_F(ConsoleTest, ALineTheConsoleDoesNotKeepIsNeverBuilt) {
    rt::Console console(dir, options);
    // The filter given to install is asked with the channel and priority before the text exists.
    // It turns away "network" below 10, so of the two calls below the one at 4 never runs its
    // builder and built ends at 1.
    console.install([](std::string_view channel, int priority) { return channel != "network" || priority >= 10; });
    int built = 0;
    for (int priority : {4, 10})
        rt::logWith("network", priority, [&] {
            ++built;
            return "pckR-" + std::to_string(priority);
        });
    EXPECT_EQ(built, 1);
    console.flush();
    EXPECT_EQ(entries(console.logFile()), (std::vector<std::string>{"[network:10] pckR-10"}));
}

TEST_F(ConsoleTest, StderrCountsARepeatedLineAndStopsAtItsCapWhileTheFileKeepsEveryLine) {
    options.toStderr = true;
    // The first three lines take 26 + 51 + 19 = 96 bytes with their newlines, so at most five of
    // the 18-byte lines that follow fit before the closing notice.
    options.stderrBytes = 200;
    ::testing::internal::CaptureStderr();
    {
        rt::Console console(dir, options);
        // The first is printed and the other 999 are only counted; the count comes out when a
        // different line arrives.
        for (int i = 0; i < 1000; ++i) console.write({"network", "unknown 99_1", 10});
        console.write({"network", "other", 10});
        for (int i = 0; i < 100; ++i) console.write({"n", std::to_string(i) + "xxxxxxxxxx", 0});
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 4u) << err;
    EXPECT_EQ(lines[0], "[network:10] unknown 99_1");
    EXPECT_EQ(lines[1], "[console:5] 999 more of: [network:10] unknown 99_1");
    EXPECT_EQ(lines[2], "[network:10] other");
    EXPECT_TRUE(lines.back().starts_with("[console:5] stderr takes no more lines in this run")) << lines.back();
    EXPECT_LT(err.size() - lines.back().size(), 200u);
    // 1000 repeats, one other line and 100 short ones: neither the counting nor the cap on stderr
    // affects the file.
    EXPECT_EQ(entries(dir / "console.log").size(), 1101u);
}

// The line a repeat is counted against may be in the buffer or already written out.
TEST_F(ConsoleTest, StderrCountsRepeatsAcrossItsWrites) {
    options.toStderr = true;
    // A fresh console for each: at most one write-out with a count pending, which tells it.
    struct Case {
        const char* name;
        std::vector<const char*> written;  // "" writes out the buffer
        std::vector<std::string> stderrLines;
    } cases[] = {
        {"in the buffer", {"A", "A", "B", "B", "B", "A"},
         {"[n:0] A", "[console:5] 1 more of: [n:0] A", "[n:0] B", "[console:5] 2 more of: [n:0] B", "[n:0] A"}},
        {"written out between", {"A", "", "A", "A", "B", "", "B"},
         {"[n:0] A", "[console:5] 2 more of: [n:0] A", "[n:0] B", "[console:5] 1 more of: [n:0] B"}},
        {"written out after the count", {"A", "A", "B", "", "A"},
         {"[n:0] A", "[console:5] 1 more of: [n:0] A", "[n:0] B", "[n:0] A"}},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        {
            // With no directory given, the lines go to stderr alone. The inner block matters,
            // since the destructor prints a count still pending: in the second case the last B has
            // nothing after it and still gives "1 more of".
            rt::Console console({}, options);
            // In the second case the first A has left the buffer before two more come, and they
            // are still counted as 2. In the third, B came in between, so the A after the
            // write-out is a new line and is printed in full.
            for (const char* text : c.written) {
                if (*text) console.write({"n", text, 0});
                else console.flush();
            }
        }
        std::vector<std::string> lines;
        std::istringstream in(::testing::internal::GetCapturedStderr());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        EXPECT_EQ(lines, c.stderrLines) << c.name;
    }
}

TEST_F(ConsoleTest, ACrashOrAnExitWritesWhatIsBuffered) {
    // The block runs in a child process and the parent reads the file it leaves. abort runs no
    // destructors, so the line can get there only through what the console does at a crash.
    EXPECT_DEATH(
        {
            rt::Console console(dir, options);
            console.install();
            rt::log("start", "before the crash");
            std::abort();
        },
        "");
    EXPECT_EQ(entries(dir / "console.log"), (std::vector<std::string>{"[start:0] before the crash"}));
    // The console is on the heap and never deleted, so exit runs no destructor for it and the line
    // must be written by the console's own work at exit. This child adds to the file the first one
    // left, hence the check on the last line.
    EXPECT_EXIT(
        {
            static rt::Console* console = new rt::Console(dir, options);  // never destroyed
            console->install();
            rt::log("start", "before the exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(entries(dir / "console.log").back(), "[start:0] before the exit");
}

// What a turn handed to the writer thread and what is still buffered both reach the file at
// a crash, once each and in order.
TEST_F(ConsoleTest, ACrashAfterATurnWritesTheWritersLinesAndTheBufferedOnesInOrder) {
    EXPECT_DEATH(
        {
            rt::ManualClock clock;
            rt::Loop loop(clock);
            rt::Console console(dir, options);
            console.install(loop);
            for (int i = 0; i < 3000; ++i) {
                // Turns come at 999, 1999 and 2999, so the numbered lines have been handed to the
                // writer, which may still be busy, and "last" is in the buffer when abort is
                // called. The crash path must finish the writer's part first and then add the
                // buffer.
                rt::log("n", std::to_string(i), 0);
                if (i % 1000 == 999) loop.turn();
            }
            rt::log("n", "last", 0);
            std::abort();
        },
        "");
    const auto lines = entries(dir / "console.log");
    ASSERT_EQ(lines.size(), 3001u);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(lines[std::size_t(i)], "[n:0] " + std::to_string(i));
    EXPECT_EQ(lines.back(), "[n:0] last");
}

#ifdef DEV_CONSOLE

// One typed line and what should come of it. args are the words with their quotes removed; rest is
// the raw text after the name, trimmed at both ends with quotes kept: /say "hello world" x gives
// two args, but rest still has its quotes.
struct TypedCase {
    const char* typed;
    bool runs;
    const char* name;
    std::vector<std::string> args;
    const char* rest;
    // An empty text means there is no message to look for.
    const char* consoleSays;  // a "console" line expected besides the echo
};

class ConsoleCommand : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ConsoleCommand, ParsesTheTypedLine) {
    const auto& c = GetParam();
    rt::ConsoleOptions options;
    options.toStderr = false;
    // This suite does not use the fixture's directory, so the process id keeps runs apart in the
    // shared temporary directory, and the file is removed at the end of the test.
    options.fileName = "console_command_" + std::to_string(::getpid()) + ".log";
    rt::Console console(fs::temp_directory_path(), options);
    rt::ConsoleCall seen;
    bool ran = false;
    // Added out of order on purpose: the unknown-command message lists them sorted, with capitals
    // ahead of small letters, as ChangeIP, Connect, gm, say.
    for (const char* name : {"gm", "ChangeIP", "Connect", "say"})
        console.addCommand(name, [&](const rt::ConsoleCall& call) {
            seen = call;
            ran = true;
        });
    // The return value and the handler's own flag are checked separately, so a command cannot be
    // reported as run without its handler being called.
    EXPECT_EQ(console.execute(c.typed), c.runs) << c.typed;
    EXPECT_EQ(ran, c.runs);
    if (c.runs) {
        EXPECT_EQ(seen.name, c.name);
        EXPECT_EQ(seen.args, c.args);
        EXPECT_EQ(seen.rest, c.rest);
    }
    if (*c.consoleSays) {
        bool found = false;
        for (const auto& l : console.lines("console"))
            found = found || l.text.find(c.consoleSays) != std::string::npos;
        EXPECT_TRUE(found) << c.consoleSays;
    }
    std::filesystem::remove(console.logFile());
}

INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleCommand,
    ::testing::Values(TypedCase{"/gm add 90001 100", true, "gm", {"add", "90001", "100"}, "add 90001 100", ""},
                      TypedCase{"  /ChangeIP   10.0.0.2  ", true, "ChangeIP", {"10.0.0.2"}, "10.0.0.2", ""},
                      TypedCase{"/Connect", true, "Connect", {}, "", ""},
                      TypedCase{"/say \"hello world\" x", true, "say", {"hello world", "x"}, "\"hello world\" x", ""},
                      TypedCase{"/changeui 1", false, "", {}, "", "unknown command \"/changeui\"; known: ChangeIP, Connect, gm, say"},
                      TypedCase{"Reset", false, "", {}, "", "commands begin with \"/\""},
                      TypedCase{"   ", false, "", {}, "", ""}));

TEST_F(ConsoleTest, ChannelsPrioritiesAndFailingCommands) {
    rt::Console console(dir, options);
    console.install();
    std::vector<std::string> shown;
    auto c = console.lineAdded.add([&](const rt::LogLine& l) { shown.push_back(l.channel); });
    // An exception from a command does not leave execute: the call returns false and the
    // exception's text is logged on the "Wrong" channel.
    console.addCommand("skip", [](const rt::ConsoleCall&) { throw std::runtime_error("no fight"); });
    rt::log("Skill", "a", 1);
    rt::log("Wrong", "b", 10);
    rt::log("Skill", "c", 10);
    EXPECT_FALSE(console.execute("/skip"));
    EXPECT_EQ(console.channels(), (std::vector<std::string>{"Skill", "Wrong", "console"}));
    // The second argument is the lowest priority wanted, so "a" at 1 is left out and "c" at 10
    // stays.
    ASSERT_EQ(console.lines("Skill", 10).size(), 1u);
    EXPECT_EQ(console.lines("Skill", 10)[0].text, "c");
    EXPECT_EQ(console.lines("Wrong").back().text, "no fight");
    // The listener is called for the console's own lines too, such as the echo of the command and
    // the error, so its count equals that of the kept lines.
    EXPECT_EQ(shown.size(), console.lines().size());
    console.removeCommand("skip");
    EXPECT_FALSE(console.hasCommand("skip"));
}

TEST_F(ConsoleTest, TheRecentLinesAreTheLastOnesKeptOldestFirst) {
    options.keepLines = 3;
    rt::Console console({}, options);
    // INT_MIN as the lowest priority and an empty channel select everything, so plain texts()
    // shows the whole list.
    const auto texts = [&](std::string_view channel = {}, int minPriority = INT_MIN) {
        std::vector<std::string> out;
        for (const auto& l : console.lines(channel, minPriority)) out.push_back(l.channel + ":" + l.text);
        return out;
    };
    console.write({"a", "1", 0});
    console.write({"b", "2", 5});
    EXPECT_EQ(texts(), (std::vector<std::string>{"a:1", "b:2"}));
    // Past the cap the oldest goes, once and twice round the slots, and each line's text
    // is its own whatever the length of the one it replaces.
    console.write({"a", "a much longer third line", 0});
    console.write({"b", "4", 5});
    EXPECT_EQ(texts(), (std::vector<std::string>{"b:2", "a:a much longer third line", "b:4"}));
    // Three writes replace all three slots, so nothing of the earlier lines may remain, not even
    // the tail of the longer text.
    for (const char* t : {"5", "6", "7"}) console.write({"a", t, 0});
    EXPECT_EQ(texts(), (std::vector<std::string>{"a:5", "a:6", "a:7"}));
    console.write({"b", "8", 5});
    EXPECT_EQ(texts("b"), (std::vector<std::string>{"b:8"}));
    // The filters work on the lines still kept: "2" and "4" also had priority 5 but have been
    // pushed out, which leaves "8".
    EXPECT_EQ(texts({}, 5), (std::vector<std::string>{"b:8"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"a:6", "a:7", "b:8"}));
    EXPECT_EQ(console.channels(), (std::vector<std::string>{"a", "b"}));
    std::vector<std::string> newest;
    // The third argument limits how many lines come back and keeps the newest: of a:6 and a:7 it
    // gives 7.
    for (const auto& l : console.lines("a", INT_MIN, 1)) newest.push_back(l.text);
    EXPECT_EQ(newest, (std::vector<std::string>{"7"}));
}

#endif

}  // namespace
