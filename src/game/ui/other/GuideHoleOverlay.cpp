/*
 * Darkens a stage around a rectangular hole with four quads laid out by strips(). Hit testing goes
 * to the quads alone, so a point in the hole finds no target here.
 */
#include "game/ui/other/GuideHoleOverlay.h"

#include <algorithm>

#include "runtime/display/Quad.h"

namespace game {

// The strips interlock without overlapping, which would darken twice. A 400 by 300 stage with hole
// (100, 50, 40, 30) gives sizes 100x80, 300x50, 260x250 and 140x220.
std::array<rt::Rectangle, 4> GuideHoleOverlay::strips(const rt::Rectangle& h, float W, float H) {
    return {rt::Rectangle{0, 0, h.x, h.y + h.height},
            rt::Rectangle{h.x, 0, W - h.x, h.y},
            rt::Rectangle{h.x + h.width, h.y, W - h.x - h.width, H - h.y},
            rt::Rectangle{0, h.y + h.height, h.x + h.width, H - h.y - h.height}};
}

GuideHoleOverlay::GuideHoleOverlay(const rt::Rectangle& hole, float W, float H) : hole_(hole) {
    const auto rects = strips(hole, W, H);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto& r = rects[i];
        // Negative sizes become 0, and such a strip is hidden below.
        auto q = std::make_shared<rt::Quad>(std::max(0.f, r.width), std::max(0.f, r.height), 0x000000);
        q->setPosition(r.x, r.y);
        q->setAlpha(kAlpha);
        q->setVisible(r.width > 0 && r.height > 0);
        quads_[i] = q;
        addChild(q);
    }
    setSize(W, H);
}

// Only the strips block; the hole is nobody's.
rt::DisplayObject* GuideHoleOverlay::hitTest(rt::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return hitTestChildren(local);
}

}  // namespace game
