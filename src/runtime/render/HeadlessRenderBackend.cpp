/*
 * Counts draw calls and triangles and, when rasterising, paints them into an RGBA byte picture.
 * beginFrame sizes and clears that picture, so it has to come before the draws; draw cuts a batch
 * into index triples and hands each to triangle, which tests pixel centres against three edges and
 * blends straight into the bytes. Later triangles therefore blend over earlier ones in call order.
 */
#include "runtime/render/HeadlessRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/TextureData.h"

namespace rt {

void HeadlessRenderBackend::beginFrame(int width, int height, std::uint32_t clearColor) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    drawCalls_ = 0;
    triangles_ = 0;
    if (!rasterise_) return;
    pixels_.assign(std::size_t(width_) * height_ * 4, 0);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = std::uint8_t(clearColor >> 16);
        pixels_[i + 1] = std::uint8_t(clearColor >> 8);
        pixels_[i + 2] = std::uint8_t(clearColor);
        // Alpha is set here and no blend mode writes it, so the picture stays opaque.
        pixels_[i + 3] = 255;
    }
}

void HeadlessRenderBackend::draw(const DrawBatch& b) {
    ++drawCalls_;
    triangles_ += b.numIndices / 3;
    if (!rasterise_) return;
    // Left-over indices that make no full triple are ignored: 7 indices give two triangles, as in
    // the count above.
    for (int i = 0; i + 2 < b.numIndices; i += 3) {
        int i0 = b.indices[i], i1 = b.indices[i + 1], i2 = b.indices[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= b.numVertices || i1 >= b.numVertices || i2 >= b.numVertices) continue;
        triangle(b, b.vertices[i0], b.vertices[i1], b.vertices[i2]);
    }
}

std::uint32_t HeadlessRenderBackend::pixel(int x, int y) const {
    // Zero means there is no such pixel: a painted one has alpha 255, so its value cannot be 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
    const auto* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

namespace {
// Twice the signed area of a, b and the point. For a (0,0), b (4,0) and the point (1,1) it is 4 *
// 1 - 0 * 1 = 4, positive, so the point lies on the inner side.
float edge(const Vertex& a, const Vertex& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}
// Top-left rule for a clockwise-on-screen triangle (positive area with y down).
bool topLeft(const Vertex& a, const Vertex& b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return (dy == 0 && dx > 0) || dy < 0;
}
}  // namespace

void HeadlessRenderBackend::triangle(const DrawBatch& b, const Vertex& a0, const Vertex& a1, const Vertex& a2) {
    const Vertex* v0 = &a0;
    const Vertex* v1 = &a1;
    const Vertex* v2 = &a2;
    float area = edge(*v0, *v1, v2->x, v2->y);
    // A flat triangle covers nothing, and its area would be a zero divisor below.
    if (area == 0) return;
    if (area < 0) {
        // Swapping two corners reverses the winding, so triangles of either direction are drawn
        // and the inside test needs one sign only.
        std::swap(v1, v2);
        area = -area;
    }
    float minX = std::min({v0->x, v1->x, v2->x}), maxX = std::max({v0->x, v1->x, v2->x});
    float minY = std::min({v0->y, v1->y, v2->y}), maxY = std::max({v0->y, v1->y, v2->y});
    int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(width_ - 1, int(std::ceil(maxX)));
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(height_ - 1, int(std::ceil(maxY)));
    if (b.clip) {
        x0 = std::max(x0, int(b.clip->x));
        y0 = std::max(y0, int(b.clip->y));
        // Right and bottom are exclusive: a right of 20 lets x go up to 19.
        x1 = std::min(x1, int(b.clip->right()) - 1);
        y1 = std::min(y1, int(b.clip->bottom()) - 1);
    }
    const bool tl0 = topLeft(*v1, *v2), tl1 = topLeft(*v2, *v0), tl2 = topLeft(*v0, *v1);
    const TextureData* tex = b.texture;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = edge(*v1, *v2, px, py), w1 = edge(*v2, *v0, px, py), w2 = edge(*v0, *v1, px, py);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // A centre exactly on an edge counts only for a top or left edge. Otherwise two
            // triangles sharing the edge would both blend that pixel and leave a visible seam.
            if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2)) continue;
            // Each weight belongs to the corner opposite its edge; divided by the area, the three
            // add up to 1.
            w0 /= area, w1 /= area, w2 /= area;
            float r = (v0->r * w0 + v1->r * w1 + v2->r * w2) / 255.f;
            float g = (v0->g * w0 + v1->g * w1 + v2->g * w2) / 255.f;
            float bl = (v0->b * w0 + v1->b * w1 + v2->b * w2) / 255.f;
            float a = (v0->a * w0 + v1->a * w1 + v2->a * w2) / 255.f;
            if (tex) {
                float u = v0->u * w0 + v1->u * w1 + v2->u * w2;
                float v = v0->v * w0 + v1->v * w1 + v2->v * w2;
                // Without the clamp u = 1 would read past the last column: at width 4 it gives 4,
                // brought back to 3.
                int tx = std::clamp(int(std::floor(u * tex->width())), 0, tex->width() - 1);
                int ty = std::clamp(int(std::floor(v * tex->height())), 0, tex->height() - 1);
                std::uint32_t t = tex->pixel(tx, ty);
                r *= float(t >> 24) / 255.f;
                g *= float((t >> 16) & 0xff) / 255.f;
                bl *= float((t >> 8) & 0xff) / 255.f;
                a *= float(t & 0xff) / 255.f;
            }
            auto* d = &pixels_[(std::size_t(y) * width_ + x) * 4];
            float dr = d[0] / 255.f, dg = d[1] / 255.f, db = d[2] / 255.f;
            switch (b.blend) {
                case BlendMode::None: dr = r, dg = g, db = bl; break;
                case BlendMode::Add:
                    dr = std::min(1.f, dr + r * a), dg = std::min(1.f, dg + g * a), db = std::min(1.f, db + bl * a);
                    break;
                case BlendMode::Multiply:
                    // Alpha fades the factor towards 1, so alpha 0 changes nothing. With dr, r and
                    // a all 0.5 the factor is 0.75 and the result 0.375.
                    dr = dr * (r * a + 1 - a), dg = dg * (g * a + 1 - a), db = db * (bl * a + 1 - a);
                    break;
                default:
                    dr = r * a + dr * (1 - a), dg = g * a + dg * (1 - a), db = bl * a + db * (1 - a);
            }
            d[0] = std::uint8_t(std::lround(dr * 255)), d[1] = std::uint8_t(std::lround(dg * 255));
            d[2] = std::uint8_t(std::lround(db * 255));
        }
    }
}

}  // namespace rt
