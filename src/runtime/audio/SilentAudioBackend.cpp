/*
 * Stands in for a sound device by letting channels run on the loop's clock. load() keeps just a
 * name and a length, read from a WAV header where there is one. play() records the channel in
 * `live_` and sets a timeout for its whole playing time, which removes the entry and dispatches
 * `complete`; stop() removes the entry earlier, and the completion is then not reported.
 */
#include "runtime/audio/SilentAudioBackend.h"

#include <algorithm>
#include <limits>

#include "runtime/loop/Loop.h"

namespace rt {

namespace {

class SilentSound final : public AudioSound {
public:
    SilentSound(std::string name, std::int64_t ms) : AudioSound(std::move(name)), ms_(ms) {}
    std::int64_t durationMs() const override { return ms_; }

private:
    std::int64_t ms_;
};

// Does no bounds check: the caller makes sure that 4 bytes are there from `at` on.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + std::ptrdiff_t(at));
}

}  // namespace

SilentAudioBackend::SilentAudioBackend(Loop& loop) : loop_(loop) {}
SilentAudioBackend::~SilentAudioBackend() = default;

// Walks the chunks until "data" and divides its size by the byte rate from "fmt ", which has to
// come first. With 176400 bytes a second, 88200 bytes of data give 500 ms.
std::int64_t SilentAudioBackend::wavDurationMs(std::span<const std::uint8_t> b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return -1;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // Chunks: id, size, body (padded to even). Sizes are checked against what is left.
    while (at + 8 <= b.size()) {
        std::uint32_t size = le32(b, at + 4);
        std::size_t body = at + 8;
        if (tagAt(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) return -1;
            byteRate = le32(b, body + 8);
        } else if (tagAt(b, at, "data")) {
            if (byteRate == 0) return -1;
            // A data chunk claiming more than the file holds counts with the bytes that are there.
            std::uint64_t dataBytes = std::min<std::uint64_t>(size, b.size() - body);
            return std::int64_t(dataBytes * 1000 / byteRate);
        }
        // Summed in 64 bits so that a huge size cannot wrap round. An odd size takes one byte of
        // padding: a body of 5 bytes at 20 puts the next chunk at 26.
        std::uint64_t next = std::uint64_t(body) + size + (size & 1u);
        if (next > b.size()) return -1;
        at = std::size_t(next);
    }
    return -1;
}

AudioSoundPtr SilentAudioBackend::load(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    std::int64_t ms = wavDurationMs(bytes);
    return std::make_shared<SilentSound>(name, ms >= 0 ? ms : kUnknownDurationMs);
}

int SilentAudioBackend::play(const AudioSoundPtr& sound, std::int64_t startMs, int loops, double volume, double pan) {
    if (!sound) return 0;
    const int id = nextId_++;
    Live& l = live_[id];
    l.state = ChannelState{id, sound, volume, pan, std::max<std::int64_t>(0, startMs), loop_.now(), std::max(1, loops)};
    // A copy from the start, which later setTransform() calls do not alter.
    played_.push_back(l.state);
    if (played_.size() > kPlayedKept) played_.pop_front();
    const std::int64_t len = sound->durationMs();
    // Whole length of all repeats less the offset; a huge repeat count saturates.
    const std::int64_t cap = std::numeric_limits<std::int64_t>::max() / 4;
    // Compared by division so that the product cannot overflow. Three loops of a 1000 ms sound
    // started at 500 give 3000, less the offset 2500 ms.
    std::int64_t total = len > 0 && l.state.loops > cap / len ? cap : len * l.state.loops;
    total = std::max<std::int64_t>(0, total - l.state.startMs);
    l.end = loop_.setTimeout(total, [this, id] {
        // The erase finds nothing when the channel was stopped before, and then no completion is
        // sent.
        if (live_.erase(id)) complete.dispatch(id);
    });
    return id;
}

void SilentAudioBackend::stop(int channel) { live_.erase(channel); }

void SilentAudioBackend::setTransform(int channel, double volume, double pan) {
    auto it = live_.find(channel);
    if (it == live_.end()) return;
    it->second.state.volume = volume;
    it->second.state.pan = pan;
}

bool SilentAudioBackend::playing(int channel) const { return live_.count(channel) != 0; }

std::int64_t SilentAudioBackend::position(int channel) const {
    auto it = live_.find(channel);
    if (it == live_.end()) return 0;
    const auto& s = it->second.state;
    // Loop time since the start plus the start offset, wrapped to the current repeat; a sound of
    // length 0 stays at 0.
    std::int64_t p = s.startMs + (loop_.now() - s.startedAt);
    std::int64_t len = s.sound->durationMs();
    return len > 0 ? p % len : 0;
}

std::vector<SilentAudioBackend::ChannelState> SilentAudioBackend::channels() const {
    std::vector<ChannelState> out;
    for (auto& [id, l] : live_) out.push_back(l.state);
    return out;
}

const SilentAudioBackend::ChannelState* SilentAudioBackend::channel(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : &it->second.state;
}

}  // namespace rt
