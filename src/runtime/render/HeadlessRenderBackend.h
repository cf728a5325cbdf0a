#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/RenderBackend.h"

namespace rt {

// No window. Counts what would be drawn and, with `rasterise` set, paints into an RGBA
// picture in memory (nearest-pixel sampling, pixel centres, top-left fill rule) for
// snapshots and picture writing.
class HeadlessRenderBackend final : public RenderBackend {
public:
    explicit HeadlessRenderBackend(bool rasterise = false) : rasterise_(rasterise) {}

    void beginFrame(int width, int height, std::uint32_t clearColor) override;
    void draw(const DrawBatch& batch) override;
    void endFrame() override { ++frames_; }

    // Pictures finished so far (what a window would present).
    int frames() const { return frames_; }
    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // 0xRRGGBBAA of a pixel of the last frame (rasterising only).
    std::uint32_t pixel(int x, int y) const;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    void triangle(const DrawBatch& b, const Vertex& v0, const Vertex& v1, const Vertex& v2);
    bool rasterise_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0, triangles_ = 0, frames_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace rt
