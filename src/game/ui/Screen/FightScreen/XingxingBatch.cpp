/*
 * Draws the stored copies as tinted quads with additive blending, whatever blend mode is passed
 * in.
 */
#include "game/ui/Screen/FightScreen/XingxingBatch.h"

#include "runtime/display/Painter.h"

namespace game {

void XingxingBatch::render(rt::Painter& painter, const rt::Matrix& m, float alpha, rt::BlendMode) {
    if (!visible() || !image_.valid()) return;
    const float w = image_.width(), h = image_.height();
    for (const Copy& c : copies_) {
        // Scaling keeps the centre fixed: width 20 at scale 0.5 and x 100 spans 95 to 105.
        const rt::Rectangle local{c.x - w * c.scale / 2, c.y - h * c.scale / 2, w * c.scale, h * c.scale};
        painter.drawQuad(m, local, image_.data(), image_.uv(), c.color, alpha * c.alpha, rt::BlendMode::Add);
    }
}

}  // namespace game
