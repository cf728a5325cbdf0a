/*
 * The constructor cuts the grid to the texture, and render() draws up to nine quads from it. Four
 * cut positions per axis are worked out twice, in texture points and in image points, and each
 * cell joins a source span to its destination span.
 */
#include "runtime/controls/Scale9Image.h"

#include <algorithm>

#include "runtime/display/Painter.h"

namespace rt {

namespace {
Rectangle within(Rectangle g, float w, float h) {
    // The origin is clamped first and the size then gets what is left: x 8, width 10 in a texture
    // 12 wide gives width 4.
    const float x = std::clamp(g.x, 0.f, w), y = std::clamp(g.y, 0.f, h);
    return {x, y, std::clamp(g.width, 0.f, w - x), std::clamp(g.height, 0.f, h - y)};
}
}  // namespace

Scale9Image::Scale9Image(Texture texture, Rectangle grid)
    : Image(std::move(texture)), grid_(within(grid, this->texture().width(), this->texture().height())) {}

void Scale9Image::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    const Texture& tex = texture();
    if (!tex.valid()) return;
    const float tw = tex.width(), th = tex.height();
    if (tw <= 0 || th <= 0) return;
    // Source columns and rows in texture points, and where they go in the image.
    const float sx[4] = {0, grid_.x, grid_.right(), tw};
    const float sy[4] = {0, grid_.y, grid_.bottom(), th};
    const float left = grid_.x, right = tw - grid_.right(), top = grid_.y, bottom = th - grid_.bottom();
    // Corners shrink together when the image is smaller than them.
    const float kx = left + right > w_ && left + right > 0 ? w_ / (left + right) : 1;
    const float ky = top + bottom > h_ && top + bottom > 0 ? h_ / (top + bottom) : 1;
    // The max keeps the cuts in order. Corners of 10 and 10 in a width of 10 scale by 0.5, giving
    // 0, 5, 5, 10, so the centre column is empty and skipped.
    const float dx[4] = {0, left * kx, std::max(left * kx, w_ - right * kx), w_};
    const float dy[4] = {0, top * ky, std::max(top * ky, h_ - bottom * ky), h_};
    const Rectangle uv = tex.uv();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const float w = dx[c + 1] - dx[c], h = dy[r + 1] - dy[r];
            if (w <= 0 || h <= 0 || sx[c + 1] <= sx[c] || sy[r + 1] <= sy[r]) continue;
            // Cells are fractions of the texture's own uv rectangle, which may be part of a larger
            // image.
            Rectangle part{uv.x + uv.width * sx[c] / tw, uv.y + uv.height * sy[r] / th,
                           uv.width * (sx[c + 1] - sx[c]) / tw, uv.height * (sy[r + 1] - sy[r]) / th};
            painter.drawQuad(m, {dx[c], dy[r], w, h}, tex.data(), part, color_, alpha, blend);
        }
    }
}

}  // namespace rt
