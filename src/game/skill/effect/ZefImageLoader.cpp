/*
 * Creates its image with the first texture and reuses it afterwards; color_ keeps the tint, so a
 * colour set before any texture still applies.
 */
#include "game/skill/effect/ZefImageLoader.h"

namespace game {

void ZefImageLoader::setTexture(const rt::Texture& texture) {
    if (!image_) {
        image_ = std::make_shared<rt::Image>(texture);
        image_->setColor(color_);
        image_->setTouchable(false);
        addChild(image_);
    } else {
        image_->setTexture(texture);
    }
    image_->readjustSize();
}

void ZefImageLoader::setColor(std::uint32_t c) {
    // Keeps the low 24 bits: 0xFF102030 becomes 0x102030.
    color_ = c & 0xFFFFFF;
    if (image_) image_->setColor(color_);
}

}  // namespace game
