/*
 * Shows a tile's current texture in a single image that is created once and then retextured.
 */
#include "game/board/QuadView.h"

#include "runtime/assets/AssetManager.h"
#include "runtime/tween/TweenManager.h"

namespace game {

QuadView::QuadView(rt::AssetManager* assets, rt::TweenManager* tweens) : assets_(assets), tweens_(tweens) {}

void QuadView::show(const std::string& texture) {
    shown_ = texture;
    rt::Texture t = assets_ ? assets_->getTexture(texture) : rt::Texture();
    if (!image_) {
        image_ = std::make_shared<rt::Image>(t);
        addChild(image_);
    } else {
        image_->setTexture(t);
    }
    // Textures may differ in size, so the image is resized before the pivot is taken from its new
    // width and height.
    image_->readjustSize();
    image_->setPivotX(image_->width() / 2);
    image_->setPivotY(image_->height() / 2);
}

void QuadView::changeColor(const std::string& name) {
    name_ = name;
    if (!name.empty()) show(name);
}

void QuadView::setGray() {
    show(name_ + "_hui");
    if (!tweens_) return;
    // name_ is read when the call fires, so a kind changed during the grey spell is not
    // overwritten by the old one.
    tweens_->delayedCall(*this, 0.5 * tweens_->timeScale(), [this] { show(name_); });
}

}  // namespace game
