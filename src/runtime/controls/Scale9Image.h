#pragma once
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"

namespace rt {

// A texture cut in nine by a grid (the centre rectangle, in the texture's own points):
// corners keep their size, edges stretch along one axis, the centre along both. A grid
// reaching past the texture is cut to it.
class Scale9Image : public Image {
public:
    Scale9Image(Texture texture, Rectangle grid);

    const Rectangle& grid() const { return grid_; }
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

private:
    Rectangle grid_;
};

}  // namespace rt
