/*
 * Plays decoded sounds on SDL_mixer channels and maps them to channel ids of its own. create()
 * takes the device probed by openInBackground(), or opens one itself, and falls back to the silent
 * output. play() puts a chunk viewing the sound's samples on a free mixer channel and records it
 * in `live_`; poll(), run by the loop, finds the channels that ended and dispatches `complete`.
 * Backend and sounds share the Session, so the mixer stays open until the last of them is gone.
 */
#include "runtime/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"

namespace rt {

// The open mixer; closed when the backend and the last sound made by it are gone.
struct SdlMixerAudioBackend::Session {
    int frequency = 0, channels = 0, bytesPerFrame = 0;
    ~Session() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

// Owns the decoded chunk. The destructor's body frees it before `session_` is released, so
// Mix_FreeChunk runs while the mixer is still open.
class MixerSound final : public AudioSound {
public:
    MixerSound(std::string name, Mix_Chunk* chunk, std::shared_ptr<SdlMixerAudioBackend::Session> session)
        : AudioSound(std::move(name)), chunk_(chunk), session_(std::move(session)) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }
    std::int64_t durationMs() const override {
        // At 44100 Hz with 4 bytes a frame a second takes 176400 bytes, so a chunk of 88200 bytes
        // lasts 500 ms.
        const auto perSec = std::int64_t(session_->frequency) * session_->bytesPerFrame;
        return perSec > 0 ? std::int64_t(chunk_->alen) * 1000 / perSec : 0;
    }
    Mix_Chunk* chunk() const { return chunk_; }
    const SdlMixerAudioBackend::Session& session() const { return *session_; }

private:
    Mix_Chunk* chunk_;
    std::shared_ptr<SdlMixerAudioBackend::Session> session_;
};

}  // namespace

// One playing channel. It holds the sound because `view` points into that sound's samples, and it
// lives on the heap so that the address of `view`, which the mixer keeps, does not change.
struct SdlMixerAudioBackend::Live {
    int mixerChannel = -1;
    AudioSoundPtr sound;
    Mix_Chunk view{};  // the sound's samples from the start offset on
    std::int64_t startMs = 0, startedAt = 0;
};

namespace {
// The device opened by openInBackground(), until create() takes it.
struct Background {
    // Guards `started` and `probe`. The probe thread does not lock it, so take() can join the
    // thread while holding it.
    std::mutex m;
    std::thread probe;
    bool started = false;
    std::shared_ptr<SdlMixerAudioBackend::Session> session;
    ~Background() {
        // Destroying a std::thread that is still joinable ends the program; this covers a run in
        // which create() did not come for the device.
        if (probe.joinable()) probe.join();
    }
    // The probe's device (null for none) once it is done; false when no probe ran.
    bool take(std::shared_ptr<SdlMixerAudioBackend::Session>& out) {
        std::lock_guard lock(m);
        if (!started) return false;
        // The join also makes the `session` written by the probe thread visible here.
        if (probe.joinable()) probe.join();
        started = false;
        out = std::move(session);
        return true;
    }
};
Background& background() {
    static Background b;
    return b;
}
}  // namespace

void AudioBackend::openInBackground() {
    // Without the video subsystem create() picks the silent output, so a probe would be wasted.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto& b = background();
    std::lock_guard lock(b.m);
    if (b.started) return;
    b.started = true;
    b.probe = std::thread([&b] {
        b.session = SdlMixerAudioBackend::openDevice();
        SDL_TLSCleanup();  // SDL's per-thread state of a thread that SDL did not start
    });
}

std::unique_ptr<AudioBackend> AudioBackend::create(Loop& loop) {
    // A run without a window (tests, tools) keeps quiet even where a device exists.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::make_unique<SilentAudioBackend>(loop);
    std::shared_ptr<SdlMixerAudioBackend::Session> session;
    // A probe that ran and found no device still counts as taken, with a null session: the device
    // is not tried a second time.
    if (!background().take(session)) session = SdlMixerAudioBackend::openDevice();
    if (auto b = SdlMixerAudioBackend::on(loop, std::move(session))) return b;
    log("audio", "no audio device: sound is silent", 1);
    return std::make_unique<SilentAudioBackend>(loop);
}

std::shared_ptr<SdlMixerAudioBackend::Session> SdlMixerAudioBackend::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    auto s = std::make_shared<Session>();
    Uint16 format = 0;
    // The device may run at other values than those asked for, so lengths and offsets are worked
    // out from what the mixer reports.
    Mix_QuerySpec(&s->frequency, &format, &s->channels);
    s->bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * s->channels;
    Mix_AllocateChannels(32);
    return s;
}

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(Loop& loop) { return on(loop, openDevice()); }

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::on(Loop& loop, std::shared_ptr<Session> session) {
    if (!session) return nullptr;
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(loop, std::move(session)));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(Loop& loop, std::shared_ptr<Session> session)
    : loop_(loop), session_(std::move(session)) {
    poller_ = loop_.addPoller([this] { poll(); });
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Polling ends first, and the mixer is halted before `live_` is cleared, since it reads from
    // the chunks held there. Channels cut off here are not reported as complete.
    poller_.disconnect();
    Mix_HaltChannel(-1);
    live_.clear();
}

AudioSoundPtr SdlMixerAudioBackend::load(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands `rw` over to be closed by the mixer, on failure too. The chunk holds its own
    // decoded samples, so `bytes` need not outlive the call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        log("audio", "sound " + name + " cannot be decoded: " + Mix_GetError(), 1);
        return nullptr;
    }
    return std::make_shared<MixerSound>(name, chunk, session_);
}

// Finds a mixer channel that is neither playing nor still listed in `live_`. One that has ended
// but was not polled yet must not be reused: poll() would see the new sound playing and miss the
// end of the old one. When all are taken the number doubles, say from 32 to 64, and the first new
// channel, 32, is returned.
int SdlMixerAudioBackend::freeMixerChannel() {
    const int n = Mix_AllocateChannels(-1);
    for (int i = 0; i < n; ++i)
        if (!Mix_Playing(i)) {
            bool taken = std::any_of(live_.begin(), live_.end(), [i](auto& e) { return e.second->mixerChannel == i; });
            if (!taken) return i;
        }
    Mix_AllocateChannels(n * 2);
    return n;
}

int SdlMixerAudioBackend::play(const AudioSoundPtr& sound, std::int64_t startMs, int loops, double volume, double pan) {
    // Null and sounds made by another backend end here with 0, "no channel".
    auto* ms = dynamic_cast<const MixerSound*>(sound.get());
    if (!ms) return 0;
    auto l = std::make_unique<Live>();
    l->sound = sound;
    l->startMs = std::max<std::int64_t>(0, startMs);
    l->startedAt = loop_.now();
    const Mix_Chunk* c = ms->chunk();
    const auto& s = ms->session();
    // Dividing before the multiplication by the frame size keeps the offset on a frame boundary:
    // 250 ms at 44100 Hz is 11025 frames, at 4 bytes each 44100 bytes. An offset past the end is
    // cut to the chunk's length.
    std::int64_t offset = l->startMs * s.frequency / 1000 * s.bytesPerFrame;
    offset = std::min<std::int64_t>(offset, c->alen);
    // Marks the samples as not owned by this chunk; they belong to the sound.
    l->view.allocated = 0;
    l->view.abuf = c->abuf + offset;
    l->view.alen = Uint32(c->alen - offset);
    l->view.volume = MIX_MAX_VOLUME;
    const int ch = freeMixerChannel();
    // The mixer counts the repeats after the first playing: 3 loops give 2, and 0 or less gives 0.
    // The largest int stands for endless, which is -1 there.
    const int repeats = loops >= 0x7fffffff ? -1 : std::max(1, loops) - 1;
    if (Mix_PlayChannel(ch, &l->view, repeats) < 0) return 0;
    l->mixerChannel = ch;
    const int id = nextId_++;
    live_[id] = std::move(l);
    setTransform(id, volume, pan);
    return id;
}

void SdlMixerAudioBackend::stop(int channel) {
    auto it = live_.find(channel);
    if (it == live_.end()) return;
    // Halted before the erase, because the entry holds the chunk being played.
    Mix_HaltChannel(it->second->mixerChannel);
    live_.erase(it);
}

void SdlMixerAudioBackend::setTransform(int channel, double volume, double pan) {
    auto it = live_.find(channel);
    if (it == live_.end()) return;
    const int ch = it->second->mixerChannel;
    if (!std::isfinite(volume)) volume = 0;
    if (!std::isfinite(pan)) pan = 0;
    Mix_Volume(ch, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    pan = std::clamp(pan, -1.0, 1.0);
    // Panning only lowers the far side: 0 gives 255 and 255, 0.5 gives 128 and 255, -1 gives 255
    // and 0.
    Mix_SetPanning(ch, Uint8(std::lround(255 * std::min(1.0, 1 - pan))), Uint8(std::lround(255 * std::min(1.0, 1 + pan))));
}

bool SdlMixerAudioBackend::playing(int channel) const { return live_.count(channel) != 0; }

std::int64_t SdlMixerAudioBackend::position(int channel) const {
    auto it = live_.find(channel);
    if (it == live_.end()) return 0;
    const auto& l = *it->second;
    std::int64_t len = l.sound->durationMs();
    // Reckoned from the loop's clock, not asked from the mixer. With a 500 ms sound, 1200 ms wraps
    // to 200.
    std::int64_t p = l.startMs + (loop_.now() - l.startedAt);
    return len > 0 ? p % len : 0;
}

void SdlMixerAudioBackend::poll() {
    // Ids are collected first because a listener of `complete` may call play() or stop() and so
    // change `live_`. An entry is erased before its dispatch, so playing() is already false for
    // the listener.
    std::vector<int> done;
    for (auto& [id, l] : live_)
        if (!Mix_Playing(l->mixerChannel)) done.push_back(id);
    for (int id : done) {
        live_.erase(id);
        complete.dispatch(id);
    }
}

}  // namespace rt
