#pragma once
#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace rt {

// A textured quad, tinted by its colour (white shows the texture as it is). An empty
// texture draws nothing but keeps its size for layout and touches.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's.
    void setTexture(Texture t) {
        texture_ = std::move(t);
        markChanged();
    }
    void readjustSize();

    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

private:
    Texture texture_;
};

}  // namespace rt
