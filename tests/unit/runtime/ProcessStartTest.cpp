/*
 * Checks how a process's start time is read from a stat line, first on fixed lines and then on the
 * running process itself.
 */
#include <gtest/gtest.h>

#include "runtime/platform/ProcessStart.h"

namespace {

// Counting the process number as field 1 and the command as field 2, the start time is field 22.
// The command ends at the last closing parenthesis: counted from the first one, the second row
// would give 0 instead of 31.
TEST(ProcessStart, TheStartTimeIsTheTwentySecondFieldAfterTheCommand) {
    const struct {
        const char* line;
        std::optional<std::uint64_t> ticks;
    } cases[] = {
        {"4242 (client) S 1 4242 4242 0 -1 4194560 1000 0 0 0 12 3 0 0 20 0 9 0 987654 123456789 5000\n", 987654},
        // A command with spaces and parentheses of its own.
        {"7 (a b) (c)) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 31 100 200", 31},
        {"7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0", std::nullopt},   // cut short
        {"7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 -5 1", std::nullopt},  // not a count
        {"7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 12x 1", std::nullopt},
        {"no command here", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::startTicksOfStatLine(c.line), c.ticks) << c.line;
}

TEST(ProcessStart, ThisProcessHasBeenRunningSinceTheKernelStartedIt) {
    const auto ms = rt::msSinceProcessStart();
    // Stops the test here when there is no value, so the next line never dereferences an empty
    // optional.
    ASSERT_TRUE(ms.has_value());
    EXPECT_GE(*ms, 0);
}

}  // namespace
