#pragma once
#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace rt {

// A texture cut in nine by a grid (the centre rectangle, in the texture's own points):
// corners keep their size, edges stretch along one axis, the centre along both.
class Scale9Image : public Quad {
public:
    Scale9Image(Texture texture, Rectangle grid);

    const Texture& texture() const { return texture_; }
    const Rectangle& grid() const { return grid_; }
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

private:
    Texture texture_;
    Rectangle grid_;
};

}  // namespace rt
