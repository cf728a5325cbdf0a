/*
 * A sized, tinted rectangle whose local space starts at its top-left corner; position and scale
 * come from the matrix passed to render().
 */
#pragma once
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A rectangle of one colour (0xRRGGBB).
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xffffff);

    std::uint32_t color() const { return color_; }
    // Bits above the low 24 are dropped, since opacity travels separately as alpha.
    void setColor(std::uint32_t c) { assign(color_, c & 0xffffff); }
    // The unscaled size.
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }
    void setSize(float w, float h) { assign(w_, w), assign(h_, h); }

    Rectangle localBounds() const override { return {0, 0, w_, h_}; }
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

protected:
    float w_, h_;
    std::uint32_t color_;
};

}  // namespace rt
