#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace game {

// Many copies of one image drawn as one batch: the flying stars of the board screen,
// emptied and refilled every frame instead of one display object per star.
class XingxingBatch : public rt::DisplayObject {
public:
    struct Copy {
        float x = 0, y = 0;
        std::uint32_t color = 0xFFFFFF;
        float alpha = 1, scale = 1;
    };
    void setImage(rt::Texture t) { image_ = std::move(t); }
    void reset() {
        copies_.clear();
        markChanged();
    }
    // Centred on (x, y).
    void addImage(const Copy& c) {
        copies_.push_back(c);
        markChanged();
    }
    std::size_t numImages() const { return copies_.size(); }
    const std::vector<Copy>& copies() const { return copies_; }

    void render(rt::Painter& painter, const rt::Matrix& m, float alpha, rt::BlendMode blend) override;

private:
    rt::Texture image_;
    std::vector<Copy> copies_;
};

}  // namespace game
