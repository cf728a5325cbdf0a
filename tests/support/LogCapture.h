/*
 * Swaps in a log sink that appends to a public vector, which tests search by exact channel and
 * text fragment; lines are not passed on to the replaced sink.
 */
#pragma once
#include <string>
#include <vector>

#include "runtime/log/Log.h"

namespace testsupport {

// Records every log line while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture() {
        previous_ = rt::setLogSink([this](const rt::LogLine& l) { lines.push_back(l); });
    }
    ~LogCapture() { rt::setLogSink(std::move(previous_)); }
    // The installed sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& channel, const std::string& needle) const {
        for (auto& l : lines)
            if (l.channel == channel && l.text.find(needle) != std::string::npos) return true;
        return false;
    }
    // The default empty needle is found in any text, so it counts the channel's lines.
    std::size_t count(const std::string& channel, const std::string& needle = {}) const {
        std::size_t n = 0;
        for (auto& l : lines)
            if (l.channel == channel && l.text.find(needle) != std::string::npos) ++n;
        return n;
    }

    std::vector<rt::LogLine> lines;

private:
    rt::LogSink previous_;
};

}  // namespace testsupport
