#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// Milliseconds since the kernel started this process (exec and library loading included),
// in the kernel's clock ticks (10 ms on most systems); none where the system does not say.
std::optional<std::int64_t> msSinceProcessStart();

// The start time of a /proc/<pid>/stat line (its 22nd field), in clock ticks after boot;
// none when the line holds no such number.
std::optional<std::uint64_t> startTicksOfStatLine(std::string_view line);

}  // namespace rt
