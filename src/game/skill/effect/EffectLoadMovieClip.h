#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/skill/effect/EffectFiles.h"
#include "game/skill/effect/IEffectCarton.h"
#include "game/skill/effect/ZefImageLoader.h"

namespace game {

// An image sequence from an effect file: every region of the file's atlas in name order.
// With n frames at f per second frame i starts at i/f and the clip's time is (n-1)/f, the
// start of its last frame, so a clip that does not loop completes (n-1)/f after it starts.
// Until the frames are there it shows nothing and does not advance.
class EffectLoadMovieClip : public ZefImageLoader, public IEffectCarton {
public:
    EffectLoadMovieClip(std::string name, EffectPool* pool, EffectFiles& files, const EffectSource& source, int fps,
                        rt::BlendMode blend);
    ~EffectLoadMovieClip() override;

    // Sets up the frame times; refuses an fps of 0 or less ("Invalid fps: " and the value).
    bool init(int fps);
    // Moves on by `seconds` (the display frame's elapsed time while used).
    void advanceTime(double seconds);

    bool ready() const { return ready_; }
    int currentFrame() const { return frame_; }
    int numFrames() const { return int(frames_.size()); }
    double totalTime() const { return total_; }
    // Called when the sequence has played through (besides the auto release).
    std::function<void()> onComplete;

    rt::DisplayObject& object() override { return *this; }
    void dispose() override;
    bool fromEffectFile() const override { return true; }

protected:
    void play() override;
    void halt() override;

private:
    void take(const EffectFiles::Frames* frames);
    void complete();
    EffectFiles& files_;
    std::string key_;
    std::vector<rt::Texture> frames_;
    std::vector<double> starts_;
    double total_ = 0, time_ = 0;
    int fps_, frame_ = 0;
    bool looping_ = true, playing_ = false, ready_ = false, held_ = false;
    rt::Connection wait_, clock_;
};

}  // namespace game
