/*
 * Draws a texture stretched to the quad's current size, which starts as the texture's own and
 * changes independently of it afterwards.
 */
#include "runtime/display/Image.h"

#include "runtime/display/Painter.h"

namespace rt {

// The base is built before texture_, so the size is read before the texture is moved from.
Image::Image(Texture texture) : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

void Image::readjustSize() { setSize(texture_.width(), texture_.height()); }

void Image::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    if (!texture_.valid()) return;
    const float tw = texture_.width(), th = texture_.height();
    // Guards the divisions below against a zero-sized frame.
    if (tw <= 0 || th <= 0) return;
    // The trimmed region sits inside the frame; stretch both with the image's size.
    const float sx = w_ / tw, sy = h_ / th;
    Rectangle place = texture_.placement();
    Rectangle local{place.x * sx, place.y * sy, place.width * sx, place.height * sy};
    painter.drawQuad(m, local, texture_.data(), texture_.uv(), color_, alpha, blend);
}

}  // namespace rt
