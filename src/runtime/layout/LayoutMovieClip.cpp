/*
 * Steps a playing clip by one frame, wrapping or stopping at the end.
 */
#include "runtime/layout/LayoutMovieClip.h"

namespace rt {

void LayoutMovieClip::nextFrame() {
    if (!playing() || totalFrames() < 2) return;
    int next = currentFrame() + 1;
    if (next >= totalFrames()) {
        if (!loop()) {
            stop();
            onComplete().dispatch();
            return;
        }
        next = 0;
    }
    gotoAndPlay(next);
    // Completion comes on arrival: with 3 frames, at the step from 1 to 2.
    if (next == totalFrames() - 1 && !loop()) {
        stop();
        onComplete().dispatch();
    }
}

}  // namespace rt
