#include "runtime/display/StageFit.h"

#include <algorithm>

namespace rt {

StageFit StageFit::compute(float screenW, float screenH, float designW, float designH, float hdWidth, bool pullUp) {
    StageFit s;
    if (screenW <= 0 || screenH <= 0 || designW <= 0 || designH <= 0) {
        s.stageWidth = designW;
        s.stageHeight = designH;
        return s;
    }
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
    s.contentScale = s.viewportWidth > hdWidth ? 2 : 1;
    return s;
}

}  // namespace rt
