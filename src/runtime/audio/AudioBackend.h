#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "runtime/signal/Signal.h"

namespace rt {

class Loop;

// One decoded sound, ready to play on the backend that made it.
class AudioSound {
public:
    virtual ~AudioSound() = default;
    // Length of one playing from the start, in milliseconds.
    virtual std::int64_t durationMs() const = 0;
    const std::string& name() const { return name_; }

protected:
    explicit AudioSound(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};
using AudioSoundPtr = std::shared_ptr<const AudioSound>;

// The sound output: plays sounds on channels with a volume (0..1) and a pan (-1..1).
// A channel id is never reused within a run; 0 means "no channel". Completion of a
// channel that played to its end is reported on `complete`, always from the main loop
// (never from an audio thread), and never for a channel that was stopped.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Null when the bytes are no sound this backend can read.
    virtual AudioSoundPtr load(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // Starts `sound` at `startMs` and plays it `loops` times in all (at least once).
    virtual int play(const AudioSoundPtr& sound, std::int64_t startMs, int loops, double volume, double pan) = 0;
    virtual void stop(int channel) = 0;
    virtual void setTransform(int channel, double volume, double pan) = 0;
    virtual bool playing(int channel) const = 0;
    // Milliseconds into the sound (within the current repeat).
    virtual std::int64_t position(int channel) const = 0;
    // True for the backend that makes no sound.
    virtual bool silent() const = 0;

    Signal<int> complete;

    // The SDL_mixer output when an audio device opens, else the silent one. Takes the
    // device openInBackground() opened (waiting for what is left of its probe) when called.
    static std::unique_ptr<AudioBackend> create(Loop& loop);
    // Starts probing and opening the audio device on a thread of its own, so the probe runs
    // beside the rest of start-up; create() picks its result up. Needs the video subsystem
    // (a run without a window stays silent and probes nothing); a second call does nothing.
    static void openInBackground();
};

}  // namespace rt
