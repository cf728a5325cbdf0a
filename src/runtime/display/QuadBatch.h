#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace rt {

// Several textured quads as one display object: no children, the quads drawn in the
// order added, so quads of one base picture next to each other cost one draw call and a
// list of such objects from one atlas costs one too. A quad with an empty texture draws
// nothing but counts for the bounds (a missing picture keeps its room).
class QuadBatch : public DisplayObject {
public:
    struct Quad {
        Texture texture;
        Rectangle rect;  // local
    };

    // At the texture's own size, its top-left corner at (x, y).
    void add(Texture texture, float x, float y);
    void add(Texture texture, Rectangle rect);
    void clear();
    // The tint of every quad (white shows the textures as they are).
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { assign(color_, std::uint32_t(c & 0xffffff)); }

    int numQuads() const { return int(quads_.size()); }
    const Quad& quadAt(int i) const { return quads_[std::size_t(i)]; }

    Rectangle localBounds() const override;
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

private:
    std::vector<Quad> quads_;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace rt
