/*
 * Works out how a design surface fits a screen, as pure arithmetic in compute, which setup wraps
 * to publish three of the results as class-level values.
 */
#include "game/shell/KelConstant.h"

#include <algorithm>

namespace game {

StageMetrics KelConstant::compute(double screenWidth, double screenHeight, std::int32_t designWidth,
                                  std::int32_t designHeight, std::int32_t hdWidth, bool pullUp) {
    StageMetrics m;
    // Written as !(x > 0) so that NaN is caught too, not just zero and negative sides.
    if (!(screenWidth > 0) || !(screenHeight > 0) || designWidth <= 0 || designHeight <= 0) {
        // No usable screen yet (a minimised window): lay out on the design surface.
        screenWidth = designWidth > 0 ? designWidth : 720;
        screenHeight = designHeight > 0 ? designHeight : 1280;
        designWidth = static_cast<std::int32_t>(screenWidth);
        designHeight = static_cast<std::int32_t>(screenHeight);
    }
    // The smaller ratio keeps the whole design visible: 1080x2400 over 720x1280 gives min(1.5,
    // 1.875) = 1.5, so the logical stage is 720x1600.
    m.fit = std::min(screenWidth / designWidth, screenHeight / designHeight);
    if (pullUp) {
        m.viewportWidth = screenWidth;
        m.viewportHeight = screenHeight;
    } else {
        m.viewportWidth = designWidth * m.fit;
        m.viewportHeight = designHeight * m.fit;
        // On that same screen the fitted viewport is 1080x1920, which leaves 240 pixels above and
        // below it.
        m.viewportX = (screenWidth - m.viewportWidth) / 2;
        m.viewportY = (screenHeight - m.viewportHeight) / 2;
    }
    // The test is strict: a viewport exactly hdWidth wide stays at 1.
    m.scale = m.viewportWidth > hdWidth ? 2 : 1;
    m.stageWidth = screenWidth / m.fit;
    m.stageHeight = screenHeight / m.fit;
    m.engineStageWidth = m.viewportWidth / m.fit;
    m.engineStageHeight = m.viewportHeight / m.fit;
    return m;
}

StageMetrics KelConstant::setup(double screenWidth, double screenHeight, std::int32_t designWidth,
                                std::int32_t designHeight, std::int32_t hdWidth, bool pullUp) {
    StageMetrics m = compute(screenWidth, screenHeight, designWidth, designHeight, hdWidth, pullUp);
    scale = m.scale;
    StageWidth = m.stageWidth;
    StageHeight = m.stageHeight;
    return m;
}

}  // namespace game
