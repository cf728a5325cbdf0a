// Writes a short placeholder sound from a small JSON description, so the repository
// holds text and the build makes the sound files:
//   soundgen --out-dir <folder> <description.json>
// Description: { "rate": 22050, "tones": [ { "hz": 880, "ms": 60, "gain": 0.5,
//                                            "decay": true }, ... ] }
// The tones play one after the other as sine waves; "hz" 0 is a rest. Each tone rises
// and falls over a few milliseconds so joins do not click; "decay" fades it out over
// its whole length instead (a pluck). Writes <folder>/<description's name>.wav, mono
// 16-bit PCM, atomically.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/DescriptionTool.h"

#include "runtime/assets/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxTotalMs = 60000;  // a placeholder never needs more than a minute
constexpr double kEdgeMs = 4;

int fail(const std::string& why) { return devtools::refuse("soundgen", why); }

struct Tone {
    double hz = 0, gain = 0.5;
    int ms = 0;
    bool decay = false;
};

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void tag(std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

std::vector<std::uint8_t> wav(const std::vector<std::int16_t>& samples, int rate) {
    const auto data = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + data);
    tag(b, "RIFF"), put32(b, 36 + data), tag(b, "WAVE");
    tag(b, "fmt "), put32(b, 16), put16(b, 1), put16(b, 1), put32(b, std::uint32_t(rate)),
        put32(b, std::uint32_t(rate) * 2), put16(b, 2), put16(b, 16);
    tag(b, "data"), put32(b, data);
    for (std::int16_t s : samples) put16(b, std::uint16_t(s));
    return b;
}

}  // namespace

static int make(const fs::path& outDir, const fs::path& input, const nlohmann::json& d) {
    const auto rateValue = d.value("rate", 22050);
    if (rateValue < 8000 || rateValue > 48000) return fail(input.string() + ": \"rate\" must be 8000 to 48000");
    const int rate = rateValue;
    if (!d.contains("tones") || !d["tones"].is_array() || d["tones"].empty())
        return fail(input.string() + ": no \"tones\" list");

    std::vector<Tone> tones;
    long totalMs = 0;
    for (auto& t : d["tones"]) {
        if (!t.is_object()) return fail(input.string() + ": every tone is an object");
        Tone tone;
        tone.hz = t.value("hz", 0.0);
        tone.ms = t.value("ms", 0);
        tone.gain = t.value("gain", 0.5);
        tone.decay = t.value("decay", false);
        if (!std::isfinite(tone.hz) || tone.hz < 0 || tone.hz > rate / 2.0)
            return fail(input.string() + ": \"hz\" must be 0 to half the rate");
        if (tone.ms <= 0) return fail(input.string() + ": every tone needs \"ms\" above 0");
        if (!std::isfinite(tone.gain) || tone.gain < 0 || tone.gain > 1)
            return fail(input.string() + ": \"gain\" must be 0 to 1");
        totalMs += tone.ms;
        if (totalMs > kMaxTotalMs) return fail(input.string() + ": longer than a minute");
        tones.push_back(tone);
    }

    std::vector<std::int16_t> samples;
    samples.reserve(std::size_t(totalMs) * std::size_t(rate) / 1000);
    for (const Tone& t : tones) {
        const long n = long(t.ms) * rate / 1000;
        const double edge = kEdgeMs * rate / 1000;
        for (long i = 0; i < n; ++i) {
            double env = t.decay ? 1.0 - double(i) / double(n) : 1.0;
            env *= std::min({1.0, double(i) / edge, double(n - 1 - i) / edge});
            const double v = t.hz > 0 ? std::sin(2 * std::numbers::pi * t.hz * double(i) / rate) : 0.0;
            samples.push_back(std::int16_t(std::lround(v * t.gain * std::max(0.0, env) * 32767)));
        }
    }

    std::string error;
    if (!rt::AtomicFile::write(outDir / (input.stem().string() + ".wav"), wav(samples, rate), error)) return fail(error);
    return 0;
}

int main(int argc, char** argv) { return devtools::runDescriptionTool("soundgen", argc, argv, make); }
