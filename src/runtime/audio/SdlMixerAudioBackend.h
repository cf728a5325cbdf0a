#pragma once
#include <map>
#include <memory>

#include "runtime/audio/AudioBackend.h"
#include "runtime/signal/Connection.h"

namespace rt {

class Loop;

// Sound through SDL_mixer. Completion is found by polling the mixer's channels from the
// loop, so nothing runs on the mixer's audio thread.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    struct Session;
    // Opens the mixer on the audio device; null when there is none. Any thread.
    static std::shared_ptr<Session> openDevice();
    // Null when no audio device can be opened.
    static std::unique_ptr<SdlMixerAudioBackend> open(Loop& loop);
    // The output on a device opened before (by openDevice); null for none.
    static std::unique_ptr<SdlMixerAudioBackend> on(Loop& loop, std::shared_ptr<Session> session);
    ~SdlMixerAudioBackend() override;

    AudioSoundPtr load(const std::string& name, std::span<const std::uint8_t> bytes) override;
    int play(const AudioSoundPtr& sound, std::int64_t startMs, int loops, double volume, double pan) override;
    void stop(int channel) override;
    void setTransform(int channel, double volume, double pan) override;
    bool playing(int channel) const override;
    std::int64_t position(int channel) const override;
    bool silent() const override { return false; }

private:
    struct Live;
    SdlMixerAudioBackend(Loop& loop, std::shared_ptr<Session> session);
    void poll();
    int freeMixerChannel();

    Loop& loop_;
    std::shared_ptr<Session> session_;
    std::map<int, std::unique_ptr<Live>> live_;
    int nextId_ = 1;
    Connection poller_;
};

}  // namespace rt
