/*
 * Plays a list of frames by keeping the current frame's content as the container's child. Adding,
 * jumping and advancing all end in show(), which swaps the child and reports the frame.
 * advanceTime() turns milliseconds into whole frame steps and carries the remainder in elapsedMs_.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

#include "runtime/display/Image.h"

namespace rt {

// The rate divides 1000 in advanceTime(), so it must stay positive; setFps() keeps the same rule
// by ignoring other values.
MovieClip::MovieClip(float fps) : fps_(fps > 0 ? fps : 12) {}

void MovieClip::addFrame(DisplayObjectPtr content, std::string label) {
    frames_.push_back({std::move(content), std::move(label)});
    // The first frame added becomes visible at once, since current_ starts at -1.
    if (current_ < 0) show(0);
}

void MovieClip::addFrame(const Texture& texture, std::string label) {
    addFrame(std::make_shared<Image>(texture), std::move(label));
}

void MovieClip::setFrameLabel(int frame, std::string label) {
    if (frame >= 0 && frame < totalFrames()) frames_[frame].label = std::move(label);
}

std::string MovieClip::currentLabel() const {
    for (int i = current_; i >= 0; --i)
        if (!frames_[i].label.empty()) return frames_[i].label;
    return {};
}

int MovieClip::frameOfLabel(const std::string& label) const {
    // With duplicate labels the earliest frame wins.
    for (int i = 0; i < totalFrames(); ++i)
        if (frames_[i].label == label) return i;
    return -1;
}

void MovieClip::setFps(float fps) {
    if (fps > 0) fps_ = fps;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    show(frame);
}

bool MovieClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    if (f < 0) return false;
    gotoAndStop(f);
    return true;
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    // Dropping the accumulated time gives the target frame its full duration.
    elapsedMs_ = 0;
    show(frame);
}

bool MovieClip::gotoAndPlay(const std::string& label) {
    int f = frameOfLabel(label);
    if (f < 0) return false;
    gotoAndPlay(f);
    return true;
}

const std::string& MovieClip::frameLabel(int frame) const {
    // A static gives the returned reference something lasting to refer to when the index is out of
    // range.
    static const std::string none;
    return frame >= 0 && frame < totalFrames() ? frames_[frame].label : none;
}

DisplayObject* MovieClip::frameContent(int frame) const {
    return frame >= 0 && frame < totalFrames() ? frames_[frame].content.get() : nullptr;
}

void MovieClip::show(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 0, totalFrames() - 1);
    // Repeating the current frame does nothing while its content is still the sole child. If the
    // child was changed from outside, the frame is set up again.
    if (frame == current_ && numChildren() == 1 && getChildAt(0) == frames_[frame].content.get()) return;
    // Updated before the dispatch, so handlers already read the new frame number.
    current_ = frame;
    removeChildren();
    if (frames_[frame].content) addChild(frames_[frame].content);
    frameSignal_.dispatch(frame);
}

void MovieClip::advanceTime(std::int64_t ms) {
    // A clip with fewer than two frames neither advances nor completes.
    if (!playing_ || frames_.size() < 2 || ms <= 0) return;
    const double frameMs = 1000.0 / fps_;
    elapsedMs_ += double(ms);
    auto keep = self();  // a handler may drop the clip
    // At 10 fps a frame lasts 100 ms: with 30 ms carried over, a call with 250 steps twice and
    // leaves 80. playing_ is tested again each round because a handler may stop the clip.
    while (elapsedMs_ >= frameMs && playing_) {
        elapsedMs_ -= frameMs;
        int next = current_ + 1;
        if (next >= totalFrames()) {
            if (!loop_) {
                // State is settled before the dispatch, and the method returns right after it, so
                // a handler that restarts the clip is not overruled.
                playing_ = false;
                elapsedMs_ = 0;
                complete_.dispatch();
                return;
            }
            next = 0;
        }
        show(next);
        if (next == totalFrames() - 1 && !loop_) {
            playing_ = false;
            elapsedMs_ = 0;
            complete_.dispatch();
            return;
        }
    }
}

}  // namespace rt
