#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Texture.h"

namespace rt {

// A sequence of frames shown one at a time, each frame a display object (a texture frame
// is an Image). Frames may carry labels. Time is given by whoever drives the clip
// through advanceTime (the layout's clip updater, or enter-frame).
class MovieClip : public DisplayObjectContainer {
public:
    explicit MovieClip(float fps = 12);

    void addFrame(DisplayObjectPtr content, std::string label = {});
    void addFrame(const Texture& texture, std::string label = {});
    void setFrameLabel(int frame, std::string label);

    int totalFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }  // 0-based
    // The label of the current frame or, failing that, of the nearest labelled frame before it.
    std::string currentLabel() const;
    int frameOfLabel(const std::string& label) const;  // -1 if none
    // The label of frame `frame` itself (empty when it has none or there is no such frame).
    const std::string& frameLabel(int frame) const;
    // What frame `frame` shows (null outside), for parts that every frame carries.
    DisplayObject* frameContent(int frame) const;

    float fps() const { return fps_; }
    void setFps(float fps);
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    bool playing() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);

    // Moves on by the frames due in `ms`; fires onComplete when a non-looping clip reaches
    // its last frame and onFrame for every frame shown.
    void advanceTime(std::int64_t ms);
    Signal<>& onComplete() { return complete_; }
    Signal<int>& onFrame() { return frameSignal_; }

private:
    void show(int frame);
    struct Frame {
        DisplayObjectPtr content;
        std::string label;
    };
    std::vector<Frame> frames_;
    int current_ = -1;
    float fps_;
    double elapsedMs_ = 0;
    bool loop_ = true, playing_ = true;
    Signal<> complete_;
    Signal<int> frameSignal_;
};

}  // namespace rt
