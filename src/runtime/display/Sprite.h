#pragma once
#include <optional>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// The everyday container, with an optional clipping rectangle in local coordinates:
// nothing outside it shows or can be touched.
class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> r) { assign(clipRect_, r); }

    Rectangle getBounds(const DisplayObject* target) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) override;

private:
    std::optional<Rectangle> clipRect_;
};

}  // namespace rt
