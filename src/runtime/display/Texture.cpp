/*
 * Builds textures as rectangles in pixels of a shared base picture.
 */
#include "runtime/display/Texture.h"

namespace rt {

Texture::Texture(std::shared_ptr<TextureData> base) : base_(std::move(base)) {
    if (base_) region_ = {0, 0, float(base_->width()), float(base_->height())};
}

Texture::Texture(std::shared_ptr<TextureData> base, Rectangle region, std::optional<Rectangle> frame)
    : base_(std::move(base)), region_(region) {
    // A frame without a positive size counts as none.
    if (frame && !(frame->width <= 0 || frame->height <= 0)) frame_ = *frame;
}

Texture Texture::sub(Rectangle r) const {
    // Offsets add up, so nested regions still address the base; the frame is not carried over.
    return Texture(base_, {region_.x + r.x, region_.y + r.y, r.width, r.height});
}

}  // namespace rt
