#pragma once
#include <array>
#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Quad;
}

namespace game {

// The guide's dark overlay: four black quads at alpha 0.5 that cover a stage of `stage`
// size except `hole`, so touches in the hole reach what lies under it. The pop-up layer
// sizes it like any overlay; that changes nothing here, the quads keep their sizes (a
// hole at the stage's edge leaves a strip of no size, which would otherwise be stretched).
class GuideHoleOverlay : public rt::Control {
public:
    static constexpr float kAlpha = 0.5f;
    GuideHoleOverlay(const rt::Rectangle& hole, float stageWidth, float stageHeight);

    // Left, top, right, bottom strips in the overlay's coordinates (x, y, w, h; a strip
    // the hole leaves no room for has a width or height of 0 or less).
    static std::array<rt::Rectangle, 4> strips(const rt::Rectangle& hole, float stageWidth, float stageHeight);
    const std::array<std::shared_ptr<rt::Quad>, 4>& quads() const { return quads_; }
    const rt::Rectangle& hole() const { return hole_; }

    rt::DisplayObject* hitTest(rt::Point local) override;

private:
    rt::Rectangle hole_;
    std::array<std::shared_ptr<rt::Quad>, 4> quads_;
};

}  // namespace game
