/*
 * Collects transformed quads in a fixed vertex array and hands them to the backend as indexed
 * batches. A frame runs from begin() through drawing and clip changes to end(). The pending
 * vertices share one texture, blend mode and clip, so a change in any of these sends them out
 * first.
 */
#include "runtime/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr int kBatchQuads = 2048;
constexpr int kBatchVertices = 4 * kBatchQuads;
}  // namespace

Painter::Painter(RenderBackend& backend)
    : backend_(backend),
      vertices_(std::make_unique_for_overwrite<Vertex[]>(kBatchVertices)),
      indices_(std::make_unique_for_overwrite<int[]>(6 * kBatchQuads)) {
    // Corners are stored top-left, top-right, bottom-left, bottom-right, and the two triangles
    // share the diagonal. Quad 1 starts at vertex 4 and gets indices 4, 5, 6, 5, 7, 6.
    for (int q = 0; q < kBatchQuads; ++q) {
        const int v = 4 * q;
        int* i = &indices_[std::size_t(6 * q)];
        i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 1, i[4] = v + 3, i[5] = v + 2;
    }
}

void Painter::begin(int width, int height, std::uint32_t clearColor) {
    numVertices_ = 0;
    // Clips left over from an earlier frame must not affect this one.
    clips_.clear();
    texture_ = nullptr;
    blend_ = BlendMode::Normal;
    drawCalls_ = 0;
    quads_ = 0;
    backend_.beginFrame(width, height, clearColor);
}

void Painter::end() {
    flush();
    backend_.endFrame();
}

void Painter::drawQuad(const Matrix& m, const Rectangle& local, TextureData* texture, const Rectangle& uv,
                       std::uint32_t color, float alpha, BlendMode blend) {
    // Auto arriving here was not resolved by a parent, so it counts as Normal.
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    // Mode None is still drawn at zero alpha; the other modes skip the quad.
    if (alpha <= 0.f && blend != BlendMode::None) return;
    if (clippedAway()) return;
    // The count grows in fours and the capacity is a multiple of four, so flushing when full
    // guarantees room for the next quad. This must precede the two assignments below, because
    // flush() labels the batch with the old texture and blend mode.
    if (numVertices_ > 0 && (texture != texture_ || blend != blend_ || numVertices_ >= kBatchVertices)) flush();
    texture_ = texture;
    blend_ = blend;

    const auto r = std::uint8_t((color >> 16) & 0xff), g = std::uint8_t((color >> 8) & 0xff),
               b = std::uint8_t(color & 0xff);
    // Rounded half up, as lround does for these values (exact in double); NaN gives 0.
    const float a255 = std::clamp(alpha, 0.f, 1.f) * 255.f;
    // Half opacity gives 127.5, stored as 128.
    const auto a = a255 >= 0.f ? std::uint8_t(static_cast<int>(double(a255) + 0.5)) : std::uint8_t(0);
    const float x0 = local.x, y0 = local.y, x1 = local.right(), y1 = local.bottom();
    const float u0 = uv.x, v0 = uv.y, u1 = uv.right(), v1 = uv.bottom();
    Vertex* v = &vertices_[std::size_t(numVertices_)];
    v[0] = {m.a * x0 + m.c * y0 + m.tx, m.b * x0 + m.d * y0 + m.ty, r, g, b, a, u0, v0};
    v[1] = {m.a * x1 + m.c * y0 + m.tx, m.b * x1 + m.d * y0 + m.ty, r, g, b, a, u1, v0};
    v[2] = {m.a * x0 + m.c * y1 + m.tx, m.b * x0 + m.d * y1 + m.ty, r, g, b, a, u0, v1};
    v[3] = {m.a * x1 + m.c * y1 + m.tx, m.b * x1 + m.d * y1 + m.ty, r, g, b, a, u1, v1};
    numVertices_ += 4;
    ++quads_;
}

void Painter::pushClip(const Rectangle& pixels) {
    Rectangle r = pixels;
    // Whole pixels: a backend clips on pixel edges, keep the hit test and the picture alike.
    float l = std::floor(r.x), t = std::floor(r.y), rr = std::ceil(r.right()), bb = std::ceil(r.bottom());
    // A clip at x 0.5 with width 10 grows to the pixels 0 to 11. Negative sizes become zero.
    r = {l, t, std::max(0.f, rr - l), std::max(0.f, bb - t)};
    if (!clips_.empty()) r = clips_.back().intersection(r);
    // Pending quads belong to the outer clip, and flush() reads the top of the stack, so they go
    // out before the push. popClip() keeps the same order.
    flush();
    clips_.push_back(r);
}

void Painter::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
}

// Checking the top is enough, as each entry is already cut by the ones below it.
bool Painter::clippedAway() const { return !clips_.empty() && clips_.back().empty(); }

void Painter::flush() {
    if (numVertices_ == 0) return;
    DrawBatch batch;
    batch.texture = texture_;
    batch.blend = blend_;
    if (!clips_.empty()) batch.clip = clips_.back();
    // The batch borrows the painter's arrays, and the vertices are overwritten by the quads that
    // follow.
    batch.vertices = vertices_.get();
    batch.numVertices = numVertices_;
    batch.indices = indices_.get();
    // Six indices for every four vertices: 8 vertices give 12.
    batch.numIndices = numVertices_ / 4 * 6;
    backend_.draw(batch);
    ++drawCalls_;
    numVertices_ = 0;
}

}  // namespace rt
