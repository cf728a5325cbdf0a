/*
 * Scales a design surface to fit whole on a screen, then derives stage, viewport and content scale
 * from that one factor.
 */
#include "runtime/display/StageFit.h"

#include <algorithm>

namespace rt {

StageFit StageFit::compute(double screenW, double screenH, double designW, double designH, double hdWidth,
                           bool pullUp) {
    // Written as a negated test so that NaN is replaced too, along with zero and negatives.
    if (!(designW > 0) || !(designH > 0)) designW = 720, designH = 1280;
    if (!(screenW > 0) || !(screenH > 0)) screenW = designW, screenH = designH;
    StageFit s;
    s.hdWidth = hdWidth;
    // For a 1080x2400 screen and a 720x1280 design, min(1.5, 1.875) gives 1.5 and a 720x1600
    // stage.
    s.factor = std::min(screenW / designW, screenH / designH);
    s.stageWidth = screenW / s.factor;
    s.stageHeight = screenH / s.factor;
    if (pullUp) {
        s.viewportWidth = screenW;
        s.viewportHeight = screenH;
    } else {
        s.viewportWidth = designW * s.factor;
        s.viewportHeight = designH * s.factor;
        s.viewportX = (screenW - s.viewportWidth) / 2;
        s.viewportY = (screenH - s.viewportHeight) / 2;
    }
    s.engineStageWidth = s.viewportWidth / s.factor;
    s.engineStageHeight = s.viewportHeight / s.factor;
    s.contentScale = s.viewportWidth > hdWidth ? 2 : 1;
    return s;
}

}  // namespace rt
