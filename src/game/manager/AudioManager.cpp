/*
 * Keeps effects and music by name and decides which items play and how loud. A sound is registered
 * with AddSoundClass or AddMusicClass before Play or PlayBGM can find it. Play uses the registered
 * effect item while it is free and makes a further item when it is locked, keeping both kinds in
 * tracked_. TweenBGMStop moves the current music from bgm_ to fading_, so another track can start
 * meanwhile. Positioned effects follow the centre only as often as update is called.
 */
#include "game/manager/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "game/utils/MathUtils.h"
#include "runtime/assets/AssetBytes.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
void debug(const std::string& text) { rt::log("trace", text); }

// Without a backend in the context, a silent one is made on the context's loop and left in own,
// which must live as long as the returned reference.
rt::AudioBackend& backendOf(rt::Injector& in, std::unique_ptr<rt::AudioBackend>& own) {
    if (auto* b = in.tryGetInstance<rt::AudioBackend>()) return *b;
    own = std::make_unique<rt::SilentAudioBackend>(in.getInstance<rt::Loop>());
    return *own;
}
}  // namespace

AudioManager::AudioManager(rt::AudioBackend& backend, rt::TweenManager* tweens) : backend_(backend), tweens_(tweens) {}

// ownBackend_ must stay declared before backend_: backendOf writes to it while backend_ is being
// initialised, so it has to exist by then. The same order destroys it after the items, whose
// destructors call the backend.
AudioManager::AudioManager(rt::Injector& injector)
    : backend_(backendOf(injector, ownBackend_)), tweens_(injector.tryGetInstance<rt::TweenManager>()) {}

AudioManager::~AudioManager() = default;

// Opens the lock as well as silencing, so a registered item dropped from the list can be used
// again by Play.
void AudioManager::release(const ItemPtr& item) {
    item->Unlock();
    item->Dispose();
}

void AudioManager::setVolumeSound(double v) {
    // An unchanged value must stop here, since going on would restart the current music from its
    // beginning.
    if (v == volumeSound_) return;
    volumeSound_ = v;
    if (bgm_) bgm_->PlayAsMusicLoop(v);
    for (auto& [name, item] : effects_) item->UpdateGlobalVol(v);
    for (auto& [name, list] : tracked_)
        for (auto& item : list) item->UpdateGlobalVol(v);
}

void AudioManager::setVolumeMusic(double v) {
    if (v == volumeMusic_) return;
    volumeMusic_ = v;
    for (auto& [name, item] : music_) item->UpdateGlobalVol(v);
}

void AudioManager::AddSoundClass(const std::string& name, const rt::AudioSoundPtr& sound, double volume,
                                 std::int64_t start, bool oneInstance) {
    // The first registration of a name wins; a later one with another sound or volume changes
    // nothing.
    if (!sound || name.empty() || effects_.count(name)) return;
    effects_[name] = std::make_shared<AudioItem>(backend_, sound, name, volume, start, oneInstance);
}

void AudioManager::AddMusicClass(const std::string& name, const rt::AudioSoundPtr& sound, double volume,
                                 std::int64_t start, bool oneInstance) {
    if (music_.count(name) || !sound || name.empty()) return;
    music_[name] = std::make_shared<AudioItem>(backend_, sound, name, volume, start, oneInstance);
}

AudioItem* AudioManager::soundItem(const std::string& name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : it->second.get();
}
AudioItem* AudioManager::musicItem(const std::string& name) const {
    auto it = music_.find(name);
    return it == music_.end() ? nullptr : it->second.get();
}

std::vector<AudioItem*> AudioManager::instances(const std::string& name) const {
    std::vector<AudioItem*> out;
    auto it = tracked_.find(name);
    if (it != tracked_.end())
        for (auto& i : it->second) out.push_back(i.get());
    return out;
}

void AudioManager::Play(const std::string& name, double vol, double col, double row) {
    auto reg = effects_.find(name);
    if (reg == effects_.end()) {
        debug(kNotFound + name);
        return;
    }
    auto& list = tracked_[name];
    // Finished instances go at the next start of their name.
    std::erase_if(list, [](const ItemPtr& i) {
        // A held lock counts as still playing. Dropping a registered item here does not destroy
        // it, as effects_ shares its ownership.
        if (i->PlayLock()) return false;
        release(i);
        return true;
    });
    ItemPtr item = reg->second;
    // The further item shares the decoded sound and is made one-instance, so its lock opens on
    // completion and a later Play of the name can drop it.
    if (item->PlayLock()) item = std::make_shared<AudioItem>(backend_, item->sound(), name, 1, 0, true);
    item->setPos(col, row);
    item->Play(0, vol);
    // A new item has a global factor of 1 until this call; with base 1, vol 0.5 and the default
    // 0.7 it ends at 0.35.
    item->UpdateGlobalVol(volumeSound_);
    // The new item is not in the list yet: with four others playing nothing is removed, with five
    // one of them makes room and the total stays five.
    const auto playing = std::count_if(list.begin(), list.end(), [](const ItemPtr& i) { return i->PlayLock(); });
    if (playing >= kMaxInstances) {
        // The quietest goes; among equals the one tracked first.
        auto victim = list.end();
        // For levels 0.4, 0.2, 0.2, 0.9 and 1 the second item is taken, because the strict
        // comparison keeps the earlier of two equals.
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->PlayLock() && (victim == list.end() || (*it)->LocalVolume() < (*victim)->LocalVolume()))
                victim = it;
        if (victim != list.end()) {
            release(*victim);
            list.erase(victim);
        }
    }
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void AudioManager::PlayBGM(const std::string& name) {
    // The former music stops before the lookup, so an unknown name leaves the game without music.
    if (bgm_) bgm_->Stop();
    bgm_.reset();
    auto it = music_.find(name);
    if (it == music_.end()) {
        debug(kNotFound + name);
        return;
    }
    bgm_ = it->second;
    bgm_->PlayAsMusicLoop(volumeSound_);
}

void AudioManager::StopBGM() {
    if (!bgm_) return;
    // The item stays registered in music_, so a tween left running would go on changing its level
    // when it is played again.
    if (tweens_) tweens_->cancel(*bgm_);
    bgm_->Stop();
    bgm_.reset();
}

void AudioManager::PlayGuideSound(const std::string& name) {
    auto it = effects_.find(name);
    // The guide voice is the registered effect item itself and shares its lock with Play: while
    // that item is locked, the call below starts nothing.
    guide_ = it == effects_.end() ? nullptr : it->second;
    if (guide_) guide_->Play();
}

void AudioManager::StopGuideSound() {
    if (!guide_) return;
    guide_->Unlock();
    guide_->Dispose();
    guide_.reset();
}

void AudioManager::RandomPlay(const std::vector<std::string>& names, double vol) {
    if (names.empty()) return;
    // Both ends are included, hence size - 1; on an empty list that would wrap round to a huge
    // index.
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    Play(names[pick(random_)], vol);
}

void AudioManager::DelayPlay(const std::string& name, std::int64_t delayMs, double vol, double col, double row) {
    auto it = effects_.find(name);
    if (it == effects_.end()) {
        debug(kNotFound + name);
        return;
    }
    // With no tween manager to wait on, the delay is skipped and the effect plays at once.
    if (!tweens_) return Play(name, vol, col, row);
    // The tween manager counts in seconds, so 250 ms is passed as 0.25. The name is looked up
    // again when the call runs.
    tweens_->delayedCall(*it->second, double(delayMs) / 1000.0, [this, name, vol, col, row] { Play(name, vol, col, row); });
}

void AudioManager::StopAll() {
    // Music is not kept in these lists, so the current track and any fading one play on.
    for (auto& [name, list] : tracked_)
        for (auto& i : list) i->Stop();
}

void AudioManager::SetBGMVolume(double v) {
    // Changes the local level only, so it lasts until PlayBGM or a changed effect volume starts
    // the music again.
    if (bgm_) bgm_->setLocalVolume(v);
}

void AudioManager::TweenBGMStop(double seconds) {
    ItemPtr former = std::move(bgm_);
    bgm_.reset();
    if (!former) return;
    if (!tweens_) return former->Stop();
    // Items without a channel have ended their fade. The list shares ownership of the rest, which
    // keeps the raw pointer used by the tween valid.
    std::erase_if(fading_, [](const ItemPtr& i) { return i->channel() == 0; });
    fading_.push_back(former);
    AudioItem* raw = former.get();
    tweens_->to(*raw, seconds, {{rt::customProp(AudioItem::kLevelProp), 0.0}},
                rt::TweenOptions().onComplete([raw] { raw->Stop(); }));
}

void AudioManager::update(double centerCol, double centerRow) {
    for (auto& [name, list] : tracked_)
        for (auto& i : list) {
            // Finished items and those played without a position keep the level they have.
            if (!i->PlayLock() || !i->positioned()) continue;
            const double dc = i->col() - centerCol, dr = i->row() - centerRow;
            // Rounded down, so the level changes in whole steps of distance: offsets 2 and 2 give
            // about 2.83, used as 2.
            const double d = std::floor(std::sqrt(dc * dc + dr * dr));
            // Replaces the vol given to Play; the clamp keeps the level within 0 to 1 for items
            // outside the interpolated range.
            i->setLocalVolume(std::clamp(MathUtils::Interpolate(0, 6, d, 1, 0), 0.0, 1.0));
        }
}

rt::AudioSoundPtr AudioManager::decode(const std::string& name, const rt::AssetBytes& bytes) {
    auto it = decoded_.find(name);
    // A known name returns its stored sound without looking at the bytes, so different bytes need
    // a different name.
    if (it != decoded_.end()) return it->second;
    auto s = backend_.load(name, bytes.span());
    // A failed load is not stored, so the next call with this name tries again.
    if (s) decoded_[name] = s;
    return s;
}

}  // namespace game
