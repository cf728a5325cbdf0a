#include "game/components/ShowSprite.h"

#include "game/components/KiroSprite.h"

namespace game {

ShowSprite::ShowSprite(std::shared_ptr<KiroSprite> sprite) : sprite_(std::move(sprite)) {
    if (sprite_) {
        addChild(sprite_);
        state_ = sprite_->optionalChild<rt::LayoutMovieClip>("state");
    }
    setVisible(false);
}

void ShowSprite::setMstate(bool full) {
    setVisible(true);
    isMan = full;
    if (!state_) return;
    // Frames are named "1" and "2"; a clip without the labels goes by frame number.
    const char* label = full ? "2" : "1";
    if (!state_->gotoAndStop(std::string(label))) state_->gotoAndStop(full ? 1 : 0);
}

}  // namespace game
