#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

// An opt-in record of what a player waits for, one line per event, microseconds of the
// steady clock first: "<us> turn <busy us>" for each loop turn that took a millisecond or
// more, "<us> present" for each picture shown, "<us> down|up <x> <y>" for mouse buttons and
// "<us> <mark>" for what the program marks (a screen shown, its loading state). Lines are
// written as they come (a script reads the file while the program runs). Off unless the
// environment names a file; then each line costs a clock read and a buffered write.
class FrameTrace {
public:
    // The variable that names the file.
    static constexpr const char* kVariable = "CLIENT_FRAME_TRACE";
    // The trace the environment asks for, or null (also when the file cannot be opened).
    static std::unique_ptr<FrameTrace> fromEnvironment();
    explicit FrameTrace(std::FILE* file) : file_(file) {}
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    static std::int64_t nowUs();
    void mark(std::string_view what);
    // A loop turn from `startUs` to now; short ones are left out.
    void turn(std::int64_t startUs);

private:
    std::FILE* file_;
};

}  // namespace rt
