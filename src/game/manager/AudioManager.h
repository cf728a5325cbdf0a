#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/manager/AudioItem.h"
#include "runtime/audio/AudioBackend.h"

namespace rt {
class AssetBytes;
class Injector;
class TweenManager;
}  // namespace rt

namespace game {

// Every sound the game has been given: effects (at most five playing per name), the
// music of the screen and the guide voice, with an effect and a music volume.
class AudioManager {
public:
    static constexpr int kMaxInstances = 5;
    static constexpr const char* kNotFound = "AudioManager : Audio not found : ";

    AudioManager(rt::AudioBackend& backend, rt::TweenManager* tweens);
    // From the context: its audio backend and tween manager.
    explicit AudioManager(rt::Injector& injector);
    ~AudioManager();

    double VolumeSound() const { return volumeSound_; }
    void setVolumeSound(double v);
    double VolumeMusic() const { return volumeMusic_; }
    void setVolumeMusic(double v);

    void AddSoundClass(const std::string& name, const rt::AudioSoundPtr& sound, double volume = 1,
                       std::int64_t start = 0, bool oneInstance = true);
    void AddMusicClass(const std::string& name, const rt::AudioSoundPtr& sound, double volume = 1,
                       std::int64_t start = 0, bool oneInstance = true);

    void Play(const std::string& name, double vol = 1, double col = AudioItem::kNoPos,
              double row = AudioItem::kNoPos);
    void PlayBGM(const std::string& name);
    void StopBGM();
    void PlayGuideSound(const std::string& name);
    void StopGuideSound();
    void RandomPlay(const std::vector<std::string>& names, double vol = 1);
    void DelayPlay(const std::string& name, std::int64_t delayMs, double vol = 1, double col = AudioItem::kNoPos,
                   double row = AudioItem::kNoPos);
    void StopAll();
    void SetBGMVolume(double v);
    void TweenBGMStop(double seconds);
    void update(double centerCol, double centerRow);

    AudioItem* BGM() const { return bgm_.get(); }
    AudioItem* guideSound() const { return guide_.get(); }
    AudioItem* soundItem(const std::string& name) const;
    AudioItem* musicItem(const std::string& name) const;
    bool hasSound(const std::string& name) const { return effects_.count(name) != 0; }
    bool hasMusic(const std::string& name) const { return music_.count(name) != 0; }
    // Tracked instances of an effect, oldest first.
    std::vector<AudioItem*> instances(const std::string& name) const;

    // The decoded sound of an asset, decoded once per name; null when the bytes are no sound.
    rt::AudioSoundPtr decode(const std::string& name, const rt::AssetBytes& bytes);
    rt::AudioBackend& backend() { return backend_; }

private:
    using ItemPtr = std::shared_ptr<AudioItem>;
    static void release(const ItemPtr& item);

    std::unique_ptr<rt::AudioBackend> ownBackend_;
    rt::AudioBackend& backend_;
    rt::TweenManager* tweens_;
    double volumeSound_ = 0.7, volumeMusic_ = 1;
    std::map<std::string, ItemPtr> effects_, music_;
    std::map<std::string, std::vector<ItemPtr>> tracked_;
    ItemPtr bgm_, guide_;
    std::vector<ItemPtr> fading_;  // former music tweened down by TweenBGMStop
    std::map<std::string, rt::AudioSoundPtr> decoded_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
