/*
 * Describes a sound that can be started, paused and faded, together with the state that decides
 * whether a new start is allowed. The lock and the channel are separate facts: the lock says
 * whether Play may start, the channel whether there is something to stop or adjust. AudioManager
 * reads the lock, level and position to choose which items to drop or make quieter.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/audio/AudioBackend.h"
#include "runtime/signal/Connection.h"
#include "runtime/tween/TweenTarget.h"

namespace game {

// One playable sound with its own channel, lock and three volume factors. Tweens may
// drive its own level (customProp(kLevelProp)); they die with it.
class AudioItem : public rt::TweenTarget {
public:
    // Marks a missing coordinate; a 32-bit integer converts to double exactly, so positioned() can
    // compare with it directly.
    static constexpr std::int32_t kNoPos = std::numeric_limits<std::int32_t>::min();
    static constexpr int kLevelProp = 1;
    static constexpr int kLoopForever = 2147483647;

    // The values last worked out for the backend; volume is the finished product, not one of its
    // factors.
    struct SoundTransform {
        double volume = 1;
        double pan = 0;
    };

    // A missing sound or an empty name throws std::invalid_argument.
    AudioItem(rt::AudioBackend& backend, rt::AudioSoundPtr sound, std::string name, double volume = 1,
              std::int64_t startTime = 0, bool oneInstance = true);
    ~AudioItem() override;

    const std::string& Name() const { return name_; }
    const rt::AudioSoundPtr& sound() const { return sound_; }
    bool PlayLock() const { return playLock_; }
    bool pausing() const { return pausing_; }
    int channel() const { return channel_; }
    bool oneInstance() const { return oneInstance_; }
    double globalLevel() const { return global_; }
    const SoundTransform& soundTransform() const { return transform_; }
    double col() const { return col_; }
    double row() const { return row_; }
    // One missing coordinate is enough to count as unpositioned, and AudioManager::update skips
    // such items.
    bool positioned() const { return col_ != kNoPos && row_ != kNoPos; }

    void Play(double pan = 0, double vol = 1);
    void PlayAsMusicLoop(double vol = 1);
    void Stop();
    // Opens the lock without stopping the sound, so callers wanting silence must also call Stop or
    // Dispose.
    void Unlock() { playLock_ = false; }
    void Pause();
    void Resume();
    void UpdateGlobalVol(double v);
    double LocalVolume() const { return local_; }
    void setLocalVolume(double v);
    double vol() const { return local_; }
    void setVol(double v);
    void Dispose();
    void setPos(double col, double row) {
        col_ = col;
        row_ = row;
    }

private:
    void apply();
    void onComplete(int channel);

    // Must outlive the item, whose destructor may still call stop on it.
    rt::AudioBackend& backend_;
    rt::AudioSoundPtr sound_;
    std::string name_;
    double base_;
    std::int64_t start_;
    bool oneInstance_;
    // Set by Play but not by PlayAsMusicLoop.
    bool playLock_ = false;
    bool pausing_ = false;
    bool hadChannel_ = false;  // a paused item remembers it was playing
    std::int64_t pausePosition_ = 0;
    // 0 means no channel, which is also how a failed start is recognised.
    int channel_ = 0;
    double global_ = 1, local_ = 1;
    SoundTransform transform_;
    double col_ = kNoPos, row_ = kNoPos;
    rt::Connection completeConn_;
};

}  // namespace game
