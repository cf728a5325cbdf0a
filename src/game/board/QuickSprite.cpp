/*
 * Draws a sprite's children inside an optional clip rectangle and reports that clip in another
 * object's space.
 */
#include "game/board/QuickSprite.h"

#include "runtime/display/Painter.h"

namespace game {

std::optional<rt::Rectangle> QuickSprite::getClipRect(const rt::DisplayObject* target, rt::Rectangle* result) const {
    if (!clipRect()) return std::nullopt;
    const rt::Rectangle r = getTransformationMatrix(target).transformRect(*clipRect());
    if (result) *result = r;
    return r;
}

void QuickSprite::addQuiackChild(const rt::DisplayObjectPtr& child) {
    if (child) addChild(child);
}

void QuickSprite::render(rt::Painter& painter, const rt::Matrix& m, float alpha, rt::BlendMode blend) {
    if (!clipRect()) {
        rt::Sprite::render(painter, m, alpha, blend);
        return;
    }
    // The clip goes through the same matrix as the children, so both share one space. The pop must
    // run even when nothing is drawn, to keep the painter's clip stack balanced.
    painter.pushClip(m.transformRect(*clipRect()));
    if (!painter.clippedAway()) renderChildren(painter, m, alpha, blend);
    painter.popClip();
}

void QuickSprite::dispose() { flattened_.clear(); }

}  // namespace game
