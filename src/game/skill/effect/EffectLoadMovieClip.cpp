/*
 * Plays an effect file's frames as an image sequence. The constructor asks for the atlas, take
 * copies the frames when they come, and init lays out their start times. play hooks advanceTime to
 * the enter-frame signal and halt unhooks it. A clip may be started before its frames arrive, and
 * dispose gives its use of the atlas back.
 */
#include "game/skill/effect/EffectLoadMovieClip.h"

#include "runtime/log/Log.h"

namespace game {

EffectLoadMovieClip::EffectLoadMovieClip(std::string name, EffectPool* pool, EffectFiles& files,
                                         const EffectSource& source, int fps, rt::BlendMode blend)
    : IEffectCarton(std::move(name), pool), files_(files), key_(source.key), fps_(fps) {
    setBlendMode(blend);
    setTouchable(false);
    // Set before acquire, which can call take at once; setting it afterwards would undo take's
    // false for a refused file.
    held_ = true;
    wait_ = files_.acquire(source, [this](const EffectFiles::Frames* frames) { take(frames); });
}

EffectLoadMovieClip::~EffectLoadMovieClip() { dispose(); }

void EffectLoadMovieClip::take(const EffectFiles::Frames* frames) {
    if (!frames) {
        held_ = false;  // refused: nothing was taken
        return;
    }
    frames_ = *frames;
    ready_ = init(fps_);
    if (isUsed()) looping_ = loop();  // started before its frames came
}

bool EffectLoadMovieClip::init(int fps) {
    if (fps <= 0) {
        rt::log("Wrong", "Invalid fps: " + std::to_string(fps));
        return false;
    }
    fps_ = fps;
    const std::size_t n = frames_.size();
    starts_.resize(n);
    for (std::size_t i = 0; i < n; ++i) starts_[i] = double(i) / fps;
    // Five frames at 10 fps start at 0, 0.1, 0.2, 0.3 and 0.4 s, so the total is 0.4. A single
    // frame gives 0 and reaches its end on the first step.
    total_ = n ? double(n - 1) / fps : 0;
    looping_ = true;
    playing_ = true;
    time_ = 0;
    frame_ = 0;
    if (n) {
        setTexture(frames_[0]);
        setPivotX(frames_[0].width() / 2);
        setPivotY(frames_[0].height() / 2);
    }
    return true;
}

void EffectLoadMovieClip::advanceTime(double seconds) {
    if (!ready_ || !playing_ || seconds <= 0 || frames_.empty()) return;
    // Steps summed in floating point fall a hair short of a frame's start (ten of 0.1 s
    // make 0.99999…); that must not hold a frame back by a whole display frame.
    constexpr double kSlack = 1e-9;
    const int before = frame_;
    const int last = int(frames_.size()) - 1;
    // A looping clip that a handler held at its end starts over here on its next step.
    if (looping_ && time_ >= total_ - kSlack) time_ = 0, frame_ = 0;
    if (time_ < total_ - kSlack) {
        time_ += seconds;
        while (frame_ < last && time_ > starts_[std::size_t(frame_)] + kSlack) ++frame_;
    }
    if (time_ >= total_ - kSlack) {
        // A completion handler makes even a looping clip stop on its last frame and report.
        const bool handled = onComplete || isAuto();
        if (looping_ && !handled) {
            // The overshoot carries over: 0.45 s in a clip of 0.4 becomes 0.05.
            time_ -= total_;
            frame_ = 0;
        } else {
            time_ = total_;
            frame_ = last;
            if (frame_ != before) setTexture(frames_[std::size_t(frame_)]);
            if (handled) complete();
            // A handler may have disposed the clip, so the frames are not touched after it.
            return;
        }
    }
    if (frame_ != before) setTexture(frames_[std::size_t(frame_)]);
}

void EffectLoadMovieClip::complete() {
    if (!looping_) playing_ = false;
    if (onComplete) onComplete();
    completed();
}

void EffectLoadMovieClip::play() {
    looping_ = loop();
    playing_ = true;
    time_ = 0;
    frame_ = 0;
    if (!frames_.empty()) setTexture(frames_[0]);
    clock_ = onEnterFrame().add([this](std::int64_t ms) { advanceTime(double(ms) / 1000.0); });
}

void EffectLoadMovieClip::halt() {
    playing_ = false;
    clock_.disconnect();
}

void EffectLoadMovieClip::dispose() {
    wait_.disconnect();
    clock_.disconnect();
    frames_.clear();
    starts_.clear();
    ready_ = false;
    // The destructor disposes again, so held_ makes sure the use is given back only once.
    if (held_) files_.release(key_);
    held_ = false;
}

}  // namespace game
