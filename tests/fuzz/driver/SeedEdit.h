#pragma once
// Random bytes rarely get past a parser's syntax check. A target therefore also runs a
// valid seed with a few of its bytes overwritten: the first two input bytes pick where,
// the next few give the new bytes, so the input reaches the checks behind the parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/log/Log.h"

namespace fuzz {

inline std::string editSeed(std::string_view seed, const std::uint8_t* data, std::size_t size, std::size_t maxBytes = 6) {
    std::string edited(seed);
    if (size < 2 || edited.empty()) return edited;
    const std::size_t at = (std::size_t(data[0]) << 8 | data[1]) % edited.size();
    for (std::size_t i = 0; i + 2 < size && i < maxBytes && at + i < edited.size(); ++i) edited[at + i] = char(data[2 + i]);
    return edited;
}

// The body of a target over text: the log is silenced (the decoders report every refusal),
// then `run` sees the input as it is and the edited seed.
template <class Run>
int textTarget(std::string_view seed, const std::uint8_t* data, std::size_t size, Run run, std::size_t maxBytes = 6) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= 2) run(editSeed(seed, data, size, maxBytes));
    return 0;
}

}  // namespace fuzz
