/*
 * Plays a list of textures as a pooled effect: play restarts the movie and feeds it this sprite's
 * enter-frame milliseconds, and halt ends both.
 */
#include "game/skill/effect/EffectMovieClip.h"

namespace game {

EffectMovieClip::EffectMovieClip(std::string name, EffectPool* pool, const std::vector<rt::Texture>& textures, int fps,
                                 rt::BlendMode blend)
    : IEffectCarton(std::move(name), pool), movie_(std::make_shared<rt::MovieClip>(float(fps > 0 ? fps : 8))) {
    for (auto& t : textures) movie_->addFrame(t);
    // The first frame sets the pivot for the whole movie: 120 by 80 gives (60, 40). An empty list
    // leaves it as it was.
    if (!textures.empty()) {
        movie_->setPivotX(textures[0].width() / 2);
        movie_->setPivotY(textures[0].height() / 2);
    }
    setBlendMode(blend);
    setTouchable(false);
    addChild(movie_);
    done_ = movie_->onComplete().add([this] { completed(); });
}

void EffectMovieClip::play() {
    movie_->setLoop(loop());
    movie_->gotoAndPlay(0);
    clock_ = onEnterFrame().add([this](std::int64_t ms) { movie_->advanceTime(ms); });
}

void EffectMovieClip::halt() {
    movie_->stop();
    clock_.disconnect();
}

}  // namespace game
