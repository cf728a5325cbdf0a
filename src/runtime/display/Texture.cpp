#include "runtime/display/Texture.h"

namespace rt {

Texture::Texture(std::shared_ptr<TextureData> base) : base_(std::move(base)) {
    if (base_) region_ = {0, 0, float(base_->width()), float(base_->height())};
}

Texture::Texture(std::shared_ptr<TextureData> base, Rectangle region, std::optional<Rectangle> frame)
    : base_(std::move(base)), region_(region), frame_(frame) {
    if (frame_ && (frame_->width <= 0 || frame_->height <= 0)) frame_.reset();
}

Rectangle Texture::uv() const {
    if (!base_ || base_->width() == 0 || base_->height() == 0) return {0, 0, 0, 0};
    float w = float(base_->width()), h = float(base_->height());
    return {region_.x / w, region_.y / h, region_.width / w, region_.height / h};
}

Texture Texture::sub(Rectangle r) const {
    return Texture(base_, {region_.x + r.x, region_.y + r.y, r.width, r.height});
}

}  // namespace rt
