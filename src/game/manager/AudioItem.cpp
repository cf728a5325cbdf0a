/*
 * Plays one sound through a backend channel and keeps its volume at base * local * global. Play
 * takes the lock, and for a one-instance item the backend's complete signal gives it back. The
 * level setters go through apply, which works out the product again and passes it to a live
 * channel. Pause gives up the channel but keeps the position, from which Resume opens a new one.
 */
#include "game/manager/AudioItem.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {
// A NaN would spread through the volume product and, being unequal even to itself, defeat the
// no-change test in setVol.
double noNaN(double v) { return std::isnan(v) ? 0 : v; }
}  // namespace

AudioItem::AudioItem(rt::AudioBackend& backend, rt::AudioSoundPtr sound, std::string name, double volume,
                     std::int64_t startTime, bool oneInstance)
    : backend_(backend), sound_(std::move(sound)), name_(std::move(name)), base_(volume), start_(startTime),
      oneInstance_(oneInstance) {
    if (!sound_) throw std::invalid_argument("AudioItem: no sound");
    if (name_.empty()) throw std::invalid_argument("AudioItem: no name");
    transform_.volume = base_ * local_ * global_;
    // Tweens move only the local factor, so the other two still scale it: base 0.5, local 0.4 and
    // global 0.7 give 0.14.
    bindTweenProperty(rt::customProp(kLevelProp), [this] { return local_; }, [this](double v) { setLocalVolume(v); });
    completeConn_ = backend_.complete.add([this](int ch) { onComplete(ch); });
}

AudioItem::~AudioItem() {
    if (channel_) backend_.stop(channel_);
}

void AudioItem::onComplete(int ch) {
    // Only the channel still current ends the play; an older one may finish late.
    if (ch == 0 || ch != channel_) return;
    channel_ = 0;
    if (oneInstance_) playLock_ = false;
}

void AudioItem::Play(double pan, double vol) {
    // Refused while paused, because Resume could overwrite channel_ and the channel started here
    // could then no longer be stopped.
    if (pausing_ || playLock_) return;
    playLock_ = true;
    if (oneInstance_ && channel_) backend_.stop(channel_);
    local_ = noNaN(vol);
    transform_.pan = pan;
    transform_.volume = base_ * local_ * global_;
    channel_ = backend_.play(sound_, start_, 1, transform_.volume, transform_.pan);
    if (!channel_ && oneInstance_) playLock_ = false;  // nothing to wait for
}

// Does not take the lock, so a second call stops the loop and begins it again from 0, whatever
// start_ holds.
void AudioItem::PlayAsMusicLoop(double vol) {
    if (pausing_ || playLock_) return;
    if (channel_) backend_.stop(channel_);
    local_ = noNaN(vol);
    transform_.volume = base_ * local_ * global_;
    channel_ = backend_.play(sound_, 0, kLoopForever, transform_.volume, transform_.pan);
}

void AudioItem::Stop() {
    // Clears the paused state, which would otherwise block later plays; a channel reopened by this
    // is stopped on the next line.
    if (pausing_) Resume();
    if (channel_) backend_.stop(channel_);
    channel_ = 0;
}

void AudioItem::Pause() {
    if (!oneInstance_ || pausing_) return;
    pausing_ = true;
    hadChannel_ = channel_ != 0;
    if (channel_) {
        pausePosition_ = backend_.position(channel_);
        backend_.stop(channel_);
        channel_ = 0;
    }
}

void AudioItem::Resume() {
    if (!oneInstance_ || !pausing_) return;
    pausing_ = false;
    // Volume changes made during the pause are already in transform_, so the new channel opens at
    // the current level.
    if (hadChannel_) channel_ = backend_.play(sound_, pausePosition_, 1, transform_.volume, transform_.pan);
    hadChannel_ = false;
}

void AudioItem::UpdateGlobalVol(double v) {
    global_ = v;
    apply();
}

void AudioItem::setLocalVolume(double v) {
    local_ = v;
    apply();
}

void AudioItem::setVol(double v) {
    v = noNaN(v);
    if (v == local_) return;
    local_ = v;
    apply();
}

void AudioItem::Dispose() {
    // Zeroed before Stop, because stopping a paused item reopens its channel for a moment at this
    // volume. The item stays usable, as Play works the volume out afresh.
    transform_.volume = 0;
    if (channel_) backend_.setTransform(channel_, 0, transform_.pan);
    Stop();
}

void AudioItem::apply() {
    transform_.volume = base_ * local_ * global_;
    if (channel_) backend_.setTransform(channel_, transform_.volume, transform_.pan);
}

}  // namespace game
