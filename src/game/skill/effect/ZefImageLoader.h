#pragma once
#include <cstdint>
#include <memory>

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

// A container showing one image: the texture it is given, tinted by `color`. The image is
// made with the first texture. The file and atlas caches behind it are EffectFiles'.
class ZefImageLoader : public rt::Sprite {
public:
    void setTexture(const rt::Texture& texture);
    const rt::Image* image() const { return image_.get(); }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);

private:
    std::shared_ptr<rt::Image> image_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace game
