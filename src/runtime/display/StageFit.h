#pragma once

namespace rt {

// The logical stage for a screen: the design surface fits whole and the stage grows along
// one axis. f = min(screenW / designW, screenH / designH); the logical stage is the screen
// divided by f, the engine stage the viewport divided by f (the same when pulled up);
// content scale 2 when the viewport is wider than `hdWidth` pixels.
struct StageFit {
    double factor = 1;
    double stageWidth = 0, stageHeight = 0;
    double engineStageWidth = 0, engineStageHeight = 0;
    int contentScale = 1;
    // The viewport in screen pixels (the whole screen when pulled up, else the fitted design).
    double viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;

    double hdWidth = 480;

    // A screen or design without size (a minimised window) lays out on the design surface.
    static StageFit compute(double screenW, double screenH, double designW, double designH, double hdWidth = 480,
                            bool pullUp = true);
    // The fit of the same engine stage on another screen (a resized window): the stage
    // the screens were laid out on keeps its size and is fitted whole, centred, with bars
    // along one axis, by the same maths (compute, not pulled up).
    StageFit refit(double screenW, double screenH) const {
        return compute(screenW, screenH, engineStageWidth, engineStageHeight, hdWidth, false);
    }
};

}  // namespace rt
