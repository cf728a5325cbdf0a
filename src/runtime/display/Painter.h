#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/RenderBackend.h"

namespace rt {


// Turns the display tree's quads into draw calls: consecutive quads with the same base
// texture, blend mode and clipping rectangle go into one batch.
class Painter {
public:
    explicit Painter(RenderBackend& backend);

    void begin(int width, int height, std::uint32_t clearColor);
    void end();

    // A quad covering `local` under `m`; `texture` null draws solid colour. `uv` are the
    // texture coordinates of the quad's corners (left, top, width, height).
    void drawQuad(const Matrix& m, const Rectangle& local, TextureData* texture, const Rectangle& uv,
                  std::uint32_t color, float alpha, BlendMode blend);

    // Clipping in target pixels, intersected with the enclosing clip.
    void pushClip(const Rectangle& pixels);
    void popClip();
    // True while the current clip is empty (nothing inside can show).
    bool clippedAway() const;

    void flush();
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

private:
    RenderBackend& backend_;
    // One batch at most: a long run of one texture goes out in pieces of this size, so the
    // array a frame writes stays in cache and a quad is written without a size check.
    std::unique_ptr<Vertex[]> vertices_;
    int numVertices_ = 0;
    // The two triangles of each quad of a batch; every batch starts at vertex 0, so they
    // are written once.
    std::unique_ptr<int[]> indices_;
    std::vector<Rectangle> clips_;
    TextureData* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace rt
