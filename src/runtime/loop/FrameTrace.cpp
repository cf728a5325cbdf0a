/*
 * Opens the trace file the environment names and writes timestamped lines to it; the object owns
 * the FILE and closes it.
 */
#include "runtime/loop/FrameTrace.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>

namespace rt {

std::unique_ptr<FrameTrace> FrameTrace::fromEnvironment() {
    const char* path = std::getenv(kVariable);
    // An empty variable counts as unset.
    if (!path || !*path) return nullptr;
    std::FILE* f = std::fopen(path, "w");
    if (!f) return nullptr;
    // Line buffering pushes each event out at its newline.
    std::setvbuf(f, nullptr, _IOLBF, 1 << 14);
    return std::make_unique<FrameTrace>(f);
}

FrameTrace::~FrameTrace() {
    if (file_) std::fclose(file_);
}

std::int64_t FrameTrace::nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void FrameTrace::mark(std::string_view what) {
    // A string_view need not end in a null, so its length goes along.
    std::fprintf(file_, "%" PRId64 " %.*s\n", nowUs(), int(what.size()), what.data());
}

void FrameTrace::turn(std::int64_t startUs) {
    const std::int64_t now = nowUs();
    if (now - startUs >= 1000) std::fprintf(file_, "%" PRId64 " turn %" PRId64 "\n", now, now - startUs);
}

}  // namespace rt
