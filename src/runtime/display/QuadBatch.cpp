/*
 * Stores textured rectangles in local coordinates and sends them to the painter one by one, under
 * a shared matrix, tint and alpha. Adding quads or clearing them marks the object as changed.
 */
#include "runtime/display/QuadBatch.h"

#include <algorithm>

#include "runtime/display/Painter.h"

namespace rt {

void QuadBatch::add(Texture texture, float x, float y) {
    // The size is read before the texture is moved away.
    const Rectangle r{x, y, texture.width(), texture.height()};
    add(std::move(texture), r);
}

void QuadBatch::add(Texture texture, Rectangle rect) {
    quads_.push_back({std::move(texture), rect});
    markChanged();
}

void QuadBatch::clear() {
    if (quads_.empty()) return;
    quads_.clear();
    markChanged();
}

Rectangle QuadBatch::localBounds() const {
    if (quads_.empty()) return {};
    // Starting from the first quad rather than from zero keeps the origin out of the bounds when
    // all quads lie elsewhere.
    float l = quads_[0].rect.x, t = quads_[0].rect.y, r = quads_[0].rect.right(), b = quads_[0].rect.bottom();
    for (const auto& q : quads_) {
        l = std::min(l, q.rect.x);
        t = std::min(t, q.rect.y);
        r = std::max(r, q.rect.right());
        b = std::max(b, q.rect.bottom());
    }
    return {l, t, r - l, b - t};
}

void QuadBatch::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    for (const auto& q : quads_) {
        const Texture& t = q.texture;
        // Besides skipping what cannot be drawn, this keeps the divisions below from hitting zero.
        if (!t.valid() || t.width() <= 0 || t.height() <= 0) continue;
        // A trimmed region sits inside its frame; both stretch with the quad.
        const float sx = q.rect.width / t.width(), sy = q.rect.height / t.height();
        const Rectangle place = t.placement();
        const Rectangle local{q.rect.x + place.x * sx, q.rect.y + place.y * sy, place.width * sx, place.height * sy};
        painter.drawQuad(m, local, t.data(), t.uv(), color_, alpha, blend);
    }
}

}  // namespace rt
