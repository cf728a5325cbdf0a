/*
 * Draws the rectangle from its local origin without a texture, leaving transform, clipping and
 * batching to the painter.
 */
#include "runtime/display/Quad.h"

#include "runtime/display/Painter.h"

namespace rt {

Quad::Quad(float width, float height, std::uint32_t color) : w_(width), h_(height), color_(color & 0xffffff) {}

void Quad::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    painter.drawQuad(m, {0, 0, w_, h_}, nullptr, {0, 0, 0, 0}, color_, alpha, blend);
}

}  // namespace rt
