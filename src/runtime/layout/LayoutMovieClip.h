#pragma once
#include "runtime/display/MovieClip.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {

// A movie clip built from a layout file. Its library's clip updater moves it on one
// frame per tick (nextFrame); it keeps the file's fps for code that drives it by time.
class LayoutMovieClip : public MovieClip, public LayoutPlaced {
public:
    using MovieClip::MovieClip;
    // One frame on, when playing; a clip that does not loop stops on its last frame.
    void nextFrame();
};

}  // namespace rt
