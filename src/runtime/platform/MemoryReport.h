#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/signal/Signal.h"

namespace rt {

// What the program's memory holds, for a developer: the parts that hold much each add
// their own share (a probe, listening for as long as its owner lives), beside what the
// system (the resident set) and the allocator say. Read on demand only.
class MemoryReport {
public:
    struct Line {
        std::string what;
        std::int64_t bytes = 0;
        std::int64_t count = -1;  // of the things held, when they are counted
    };
    // Probes append their lines.
    Signal<std::vector<Line>&> probes;

    struct Process {
        std::int64_t resident = 0, residentAnon = 0, residentFile = 0;  // from /proc/self/status
        std::int64_t heapInUse = 0, heapFree = 0, heapMapped = 0;       // the allocator's view
    };
    static Process process();
    // The allocator's bytes in use alone (cheap: no file read).
    static std::int64_t heapInUse();
    // The allocator gives the system back the free pages it holds; true when it gave some.
    static bool trim();

    std::vector<Line> lines();
    // Every line and the process's figures, one per line.
    std::string text();
};

}  // namespace rt
