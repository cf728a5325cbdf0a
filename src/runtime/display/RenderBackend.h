#pragma once
#include <cstdint>
#include <optional>

#include "runtime/display/Geometry.h"

namespace rt {

class TextureData;

// Blend modes; Auto takes the parent's.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Multiply, None };

// Same layout as SDL_Vertex, so the SDL backend passes arrays through without copying.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// Indexed triangles sharing one texture (or none: solid colour), one blend mode and one
// clipping rectangle in target pixels. One batch is one draw call.
struct DrawBatch {
    TextureData* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rectangle> clip;
    const Vertex* vertices = nullptr;
    int numVertices = 0;
    const int* indices = nullptr;
    int numIndices = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Target size in pixels and the clear colour 0xRRGGBB.
    virtual void beginFrame(int width, int height, std::uint32_t clearColor) = 0;
    virtual void draw(const DrawBatch& batch) = 0;
    virtual void endFrame() = 0;
    // The device lost every texture it held (a GPU reset): each is made again when next drawn.
    virtual void texturesLost() {}
};

}  // namespace rt
