// The frame trace a script reads while the client runs: off unless the environment names a
// file, each line there as soon as it is marked, and only turns worth a look recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/loop/FrameTrace.h"
#include "support/ScopedTempDir.h"

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(FrameTrace, OffUnlessNamedAndEachLineReadableAtOnce) {
    ::unsetenv(rt::FrameTrace::kVariable);
    EXPECT_EQ(rt::FrameTrace::fromEnvironment(), nullptr);
    ::setenv(rt::FrameTrace::kVariable, "", 1);
    EXPECT_EQ(rt::FrameTrace::fromEnvironment(), nullptr);

    testsupport::ScopedTempDir dir;
    const auto file = dir.path() / "trace.txt";
    ::setenv(rt::FrameTrace::kVariable, file.c_str(), 1);
    auto trace = rt::FrameTrace::fromEnvironment();
    ::unsetenv(rt::FrameTrace::kVariable);
    ASSERT_NE(trace, nullptr);
    trace->mark("shown HerosListScreen");
    // A turn that began now took less than a millisecond: left out. One that began 5 ms
    // ago is written with its length.
    trace->turn(rt::FrameTrace::nowUs());
    trace->turn(rt::FrameTrace::nowUs() - 5000);
    const auto lines = linesOf(file);  // read while the trace is still open
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" shown HerosListScreen"), std::string::npos) << lines[0];
    const auto at = lines[1].find(" turn ");
    ASSERT_NE(at, std::string::npos) << lines[1];
    EXPECT_GE(std::stoll(lines[1].substr(at + 6)), 5000);
}

}  // namespace
