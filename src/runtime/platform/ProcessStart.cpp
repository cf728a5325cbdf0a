/*
 * Works out the age of this process by subtracting its start time, read from the kernel's stat
 * line in clock ticks after boot, from the clock that also counts from boot. Whatever cannot be
 * read or parsed ends in an empty result, not in a zero age.
 */
#include "runtime/platform/ProcessStart.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <string>

namespace rt {

std::optional<std::uint64_t> startTicksOfStatLine(std::string_view line) {
    // The command (field 2) is in parentheses and may hold spaces or parentheses itself:
    // the fields go on after the last ')', with the state as field 3.
    const auto close = line.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    auto rest = line.substr(close + 1);
    // Counting resumes at the command, so in "7 (a) b) S 1" the first word read, S, becomes field
    // 3.
    int field = 2;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ') ++i;
        std::size_t end = i;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n') ++end;
        if (end == i) break;
        if (++field == 22) {
            std::uint64_t ticks = 0;
            const auto [at, ec] = std::from_chars(rest.data() + i, rest.data() + end, ticks);
            // The whole word must be a number: "12x" is refused, not read as 12.
            if (ec != std::errc() || at != rest.data() + end) return std::nullopt;
            return ticks;
        }
        i = end;
    }
    return std::nullopt;
}

std::optional<std::int64_t> msSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    const auto ticks = startTicksOfStatLine(line);
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ticks || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    // Whole seconds and the remaining ticks are converted apart, which keeps the products small
    // without losing the fraction: 12345 ticks at 100 per second give 123000 + 450 = 123450 ms.
    const auto startMs = static_cast<std::int64_t>(*ticks / std::uint64_t(perSecond) * 1000 +
                                                   *ticks % std::uint64_t(perSecond) * 1000 / std::uint64_t(perSecond));
    const auto nowMs = std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    if (nowMs < startMs) return std::nullopt;
    return nowMs - startMs;
}

}  // namespace rt
