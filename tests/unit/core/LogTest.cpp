/*
 * Checks how log lines are filtered, built and delivered. Each test swaps in its own sink, logs
 * through one or more of the three writing calls, compares what the sink recorded and then puts
 * the previous target back. The target is state shared by the whole program, so a test that left
 * its own sink installed would change what later tests see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/console/Console.h"
#include "runtime/log/Log.h"

namespace {

// Installs a recording sink that reads only what `reads` accepts; restores on exit.
struct FilteredSink {
    // The installed callback holds `this`, so the object must stay where it is until the
    // destructor has handed the old target back.
    explicit FilteredSink(rt::LogFilter reads) {
        previous = rt::setLogTarget({[this](const rt::LogLine& l) { lines.push_back(l); }, std::move(reads)});
    }
    ~FilteredSink() { rt::setLogTarget(std::move(previous)); }
    std::vector<rt::LogLine> lines;
    rt::LogTarget previous;
};

// True means the line is wanted: "network" needs priority 10 or more, so 9 is dropped and 10 kept,
// while another channel passes even at 0.
bool warningsOnNetwork(std::string_view channel, int priority) { return channel != "network" || priority >= 10; }

}  // namespace

TEST(Log, ALineNothingReadsIsNeverMadeNorWritten) {
    FilteredSink sink(warningsOnNetwork);
    struct Case {
        const char* channel;
        int priority;
        bool written;
    } cases[] = {{"network", 3, false}, {"network", 9, false}, {"network", 10, true}, {"Wrong", 0, true}};
    for (const auto& c : cases) {
        sink.lines.clear();
        int made = 0;
        rt::logWith(c.channel, c.priority, [&] {
            ++made;
            return std::string("lazy");
        });
        rt::log(c.channel, "plain", c.priority);
        rt::logAppending(c.channel, c.priority, [&](std::string& text) {
            ++made;
            text += "app";
            text += "ended";
        });
        // Two builders run but three lines arrive, since the plain call brings a finished text.
        // For a refused line both counts are 0: the filter is asked before any text is built.
        EXPECT_EQ(made, c.written ? 2 : 0) << c.channel << c.priority;
        ASSERT_EQ(sink.lines.size(), c.written ? 3u : 0u) << c.channel << c.priority;
        if (c.written) {
            EXPECT_EQ(sink.lines[0].text, "lazy");
            EXPECT_EQ(sink.lines[0].priority, c.priority);
            EXPECT_EQ(sink.lines[1].text, "plain");
            EXPECT_EQ(sink.lines[2].text, "appended");
            EXPECT_EQ(sink.lines[2].channel, c.channel);
        }
    }
}

TEST(Log, APlainSinkReadsEverythingAndAConsoleGivesThePreviousFilterBack) {
    FilteredSink sink(warningsOnNetwork);
    EXPECT_FALSE(rt::logReads("network", 4));
    {
        rt::ConsoleOptions quiet;
        quiet.toStderr = false;
        rt::Console console({}, quiet);
        console.install();
        EXPECT_TRUE(rt::logReads("network", 4));  // the console writes every line
        console.uninstall();
    }
    EXPECT_FALSE(rt::logReads("network", 4));
    // No filter is passed here, so the one installed by `sink` must stop applying, and priority 4
    // is read again.
    auto previous = rt::setLogSink([](const rt::LogLine&) {});
    EXPECT_TRUE(rt::logReads("network", 4));
    rt::setLogSink(std::move(previous));
}

// Lines reuse one LogLine; a line logged while another is being built or handed to the
// sink must leave that one whole.
TEST(Log, ALineLoggedWhileAnotherIsOnItsWayLeavesItWhole) {
    std::vector<std::string> seen;
    auto previous = rt::setLogSink([&](const rt::LogLine& l) {
        // The nested line's text is not "outer", so the recursion ends after one level. `l` is
        // read again below, after the nested call, which would show a reused line being
        // overwritten.
        if (l.text == "outer") rt::log("inner", "from the sink", 2);
        seen.push_back(l.channel + ":" + std::to_string(l.priority) + ":" + l.text);
    });
    rt::log("a", "outer", 1);
    rt::logAppending("b", 3, [](std::string& text) {
        text += "built ";
        rt::log("c", "while building", 4);
        text += "whole";
    });
    rt::log("d", "after", 5);
    rt::setLogSink(std::move(previous));
    // The inner line comes first because the sink logs it before recording the outer one; likewise
    // "c" is finished while "b" is still being built.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner:2:from the sink", "a:1:outer", "c:4:while building",
                                              "b:3:built whole", "d:5:after"}));
}
