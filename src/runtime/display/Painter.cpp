#include "runtime/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// A long run of one texture goes out in batches of this many vertices, so the array the
// frame writes stays in cache instead of growing with the tree.
constexpr std::size_t kBatchVertices = 4 * 2048;
}  // namespace

Painter::Painter(RenderBackend& backend) : backend_(backend) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void Painter::begin(int width, int height, std::uint32_t clearColor) {
    vertices_.clear();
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
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    if (alpha <= 0.f && blend != BlendMode::None) return;
    if (clippedAway()) return;
    if (!vertices_.empty() && (texture != texture_ || blend != blend_ || vertices_.size() >= kBatchVertices)) flush();
    texture_ = texture;
    blend_ = blend;

    const auto r = std::uint8_t((color >> 16) & 0xff), g = std::uint8_t((color >> 8) & 0xff),
               b = std::uint8_t(color & 0xff);
    // Rounded half up, as lround does for these values (exact in double); NaN gives 0.
    const float a255 = std::clamp(alpha, 0.f, 1.f) * 255.f;
    const auto a = a255 >= 0.f ? std::uint8_t(static_cast<int>(double(a255) + 0.5)) : std::uint8_t(0);
    const float x0 = local.x, y0 = local.y, x1 = local.right(), y1 = local.bottom();
    const float u0 = uv.x, v0 = uv.y, u1 = uv.right(), v1 = uv.bottom();
    const int base = int(vertices_.size());
    vertices_.push_back({m.a * x0 + m.c * y0 + m.tx, m.b * x0 + m.d * y0 + m.ty, r, g, b, a, u0, v0});
    vertices_.push_back({m.a * x1 + m.c * y0 + m.tx, m.b * x1 + m.d * y0 + m.ty, r, g, b, a, u1, v0});
    vertices_.push_back({m.a * x0 + m.c * y1 + m.tx, m.b * x0 + m.d * y1 + m.ty, r, g, b, a, u0, v1});
    vertices_.push_back({m.a * x1 + m.c * y1 + m.tx, m.b * x1 + m.d * y1 + m.ty, r, g, b, a, u1, v1});
    // Every batch starts at vertex 0, so its indices are always the same pattern: it is
    // written once, as far as the largest batch so far reaches.
    if (indices_.size() < std::size_t(base / 4 + 1) * 6)
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    ++quads_;
}

void Painter::pushClip(const Rectangle& pixels) {
    Rectangle r = pixels;
    // Whole pixels: a backend clips on pixel edges, keep the hit test and the picture alike.
    float l = std::floor(r.x), t = std::floor(r.y), rr = std::ceil(r.right()), bb = std::ceil(r.bottom());
    r = {l, t, std::max(0.f, rr - l), std::max(0.f, bb - t)};
    if (!clips_.empty()) r = clips_.back().intersection(r);
    flush();
    clips_.push_back(r);
}

void Painter::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
}

bool Painter::clippedAway() const { return !clips_.empty() && clips_.back().empty(); }

void Painter::flush() {
    if (vertices_.empty()) return;
    DrawBatch batch;
    batch.texture = texture_;
    batch.blend = blend_;
    if (!clips_.empty()) batch.clip = clips_.back();
    batch.vertices = vertices_.data();
    batch.numVertices = int(vertices_.size());
    batch.indices = indices_.data();
    batch.numIndices = int(vertices_.size() / 4 * 6);
    backend_.draw(batch);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace rt
