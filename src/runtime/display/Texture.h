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
    const std::optional<Rectangle>& frame() const { return frame_; }

    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }

    // Where the region's pixels land inside a width() by height() box.
    Rectangle placement() const {
        if (!frame_) return {0, 0, region_.width, region_.height};
        return {-frame_->x, -frame_->y, region_.width, region_.height};
    }
    // Texture coordinates of the region, 0..1 over the base.
    Rectangle uv() const;

    // A region of this texture (coordinates relative to its own region).
    Texture sub(Rectangle r) const;

private:
    std::shared_ptr<TextureData> base_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
};

}  // namespace rt
