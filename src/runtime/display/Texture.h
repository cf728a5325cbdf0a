#pragma once
#include <memory>
#include <optional>

#include "runtime/display/Geometry.h"
#include "runtime/display/TextureData.h"

namespace rt {

// A region of a base picture, optionally inside a larger frame (atlas trimming): the
// frame's size is the texture's size and the region sits at -frameX, -frameY in it.
// A default-constructed Texture is empty: images with it draw nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<TextureData> base);
    Texture(std::shared_ptr<TextureData> base, Rectangle region, std::optional<Rectangle> frame = std::nullopt);

    bool valid() const { return base_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::shared_ptr<TextureData>& base() const { return base_; }
    TextureData* data() const { return base_.get(); }
    const Rectangle& region() const { return region_; }
    std::optional<Rectangle> frame() const { return hasFrame() ? std::optional<Rectangle>(frame_) : std::nullopt; }

    float width() const { return hasFrame() ? frame_.width : region_.width; }
    float height() const { return hasFrame() ? frame_.height : region_.height; }

    // Where the region's pixels land inside a width() by height() box.
    Rectangle placement() const {
        if (!hasFrame()) return {0, 0, region_.width, region_.height};
        return {-frame_.x, -frame_.y, region_.width, region_.height};
    }
    // Texture coordinates of the region, 0..1 over the base. Inline: every drawn quad asks.
    Rectangle uv() const {
        if (!base_ || base_->width() == 0 || base_->height() == 0) return {0, 0, 0, 0};
        const float w = float(base_->width()), h = float(base_->height());
        return {region_.x / w, region_.y / h, region_.width / w, region_.height / h};
    }

    // A region of this texture (coordinates relative to its own region).
    Texture sub(Rectangle r) const;

private:
    // A frame always has a size, so an empty one stands for none (and keeps every
    // image a few bytes smaller than an optional would).
    bool hasFrame() const { return !(frame_.width <= 0); }
    std::shared_ptr<TextureData> base_;
    Rectangle region_;
    Rectangle frame_{0, 0, 0, 0};
};

}  // namespace rt
