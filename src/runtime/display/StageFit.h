#pragma once

namespace rt {

// The logical stage for a screen: the design surface fits whole and the stage grows along
// one axis. f = min(screenW / designW, screenH / designH); the stage is the screen divided
// by f; content scale 2 when the viewport is wider than `hdWidth` pixels.
struct StageFit {
    float factor = 1;
    float stageWidth = 0, stageHeight = 0;
    int contentScale = 1;
    // The viewport in screen pixels (the whole screen when pulled up, else the fitted design).
    float viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;

    static StageFit compute(float screenW, float screenH, float designW, float designH, float hdWidth = 480,
                            bool pullUp = true);
};

}  // namespace rt
