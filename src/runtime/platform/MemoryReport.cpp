/*
 * Builds a plain-text account of memory from three sources: lines appended by listeners of the
 * probes signal, the kernel's resident figures and glibc's heap counters. The text puts the probe
 * lines first, then the two process lines. Nothing is cached, so each request measures afresh, and
 * a figure that cannot be read stays zero.
 */
#include "runtime/platform/MemoryReport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

namespace {
std::string megabytes(std::int64_t bytes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MB", double(bytes) / (1024.0 * 1024.0));
    return buf;
}
}  // namespace

MemoryReport::Process MemoryReport::process() {
    Process p;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream in(line);
        std::string key;
        std::int64_t kb = 0;
        in >> key >> kb;
        // The kernel gives these in kB: 2048 becomes 2097152 bytes, later printed as 2.0 MB.
        if (key == "VmRSS:") p.resident = kb * 1024;
        else if (key == "RssAnon:") p.residentAnon = kb * 1024;
        else if (key == "RssFile:") p.residentFile = kb * 1024;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 m = mallinfo2();
    // Blocks with mappings of their own are not part of uordblks, so they are added; heapMapped
    // below is thus a share of heapInUse, not an extra.
    p.heapInUse = std::int64_t(m.uordblks + m.hblkhd);
    p.heapFree = std::int64_t(m.fordblks);
    p.heapMapped = std::int64_t(m.hblkhd);
#endif
    return p;
}

std::int64_t MemoryReport::heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 m = mallinfo2();
    return std::int64_t(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

bool MemoryReport::trim() {
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

std::vector<MemoryReport::Line> MemoryReport::lines() {
    std::vector<Line> out;
    probes.dispatch(out);
    return out;
}

std::string MemoryReport::text() {
    std::string out;
    for (const Line& l : lines()) {
        out += l.what + ": " + megabytes(l.bytes);
        // The default of -1 marks a line without a count; zero is a real count and is printed.
        if (l.count >= 0) out += " (" + std::to_string(l.count) + ")";
        out += "\n";
    }
    const Process p = process();
    out += "resident: " + megabytes(p.resident) + " (anonymous " + megabytes(p.residentAnon) + ", files " +
           megabytes(p.residentFile) + ")\n";
    out += "heap: " + megabytes(p.heapInUse) + " in use (" + megabytes(p.heapMapped) + " in own mappings), " +
           megabytes(p.heapFree) + " free in the arenas";
    return out;
}

}  // namespace rt
