#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "runtime/audio/AudioBackend.h"
#include "runtime/signal/Connection.h"

namespace rt {

class Loop;

// Plays nothing but keeps time like a device: a channel runs for the sound's length
// on the loop's clock and then completes. Used when there is no audio device (tests,
// CI); channels, volumes and pans stay observable.
class SilentAudioBackend final : public AudioBackend {
public:
    // Length given to sounds whose length cannot be read from their bytes.
    static constexpr std::int64_t kUnknownDurationMs = 1000;

    struct ChannelState {
        int id = 0;
        AudioSoundPtr sound;
        double volume = 0, pan = 0;
        std::int64_t startMs = 0;    // offset into the sound at the start
        std::int64_t startedAt = 0;  // loop time
        int loops = 1;
    };

    explicit SilentAudioBackend(Loop& loop);
    ~SilentAudioBackend() override;

    AudioSoundPtr load(const std::string& name, std::span<const std::uint8_t> bytes) override;
    int play(const AudioSoundPtr& sound, std::int64_t startMs, int loops, double volume, double pan) override;
    void stop(int channel) override;
    void setTransform(int channel, double volume, double pan) override;
    bool playing(int channel) const override;
    std::int64_t position(int channel) const override;
    bool silent() const override { return true; }

    // The channels playing now, by id.
    std::vector<ChannelState> channels() const;
    const ChannelState* channel(int id) const;
    // Channels ever started.
    int started() const { return nextId_ - 1; }
    // The latest channels started, oldest first, as they were at their start; what a run
    // without a device "played" (kept to the last kPlayedKept).
    static constexpr std::size_t kPlayedKept = 256;
    const std::deque<ChannelState>& played() const { return played_; }

    // Length of a WAV (RIFF PCM) from its header; -1 when the bytes are no such file.
    static std::int64_t wavDurationMs(std::span<const std::uint8_t> bytes);

private:
    struct Live {
        ChannelState state;
        Connection end;
    };
    Loop& loop_;
    std::map<int, Live> live_;
    std::deque<ChannelState> played_;
    int nextId_ = 1;
};

}  // namespace rt
