/*
 * Wraps the library's layout clip for a model as a pooled effect: it stays stopped until play
 * starts it from frame 0, and its completion is passed on to completed().
 */
#include "game/skill/effect/EffectKiroMovieClip.h"

#include "game/components/KiroLibrary.h"
#include "runtime/controls/ChildPath.h"
#include "runtime/display/TextField.h"

namespace game {

// The name is copied into the base, not moved, because the library still needs it afterwards.
EffectKiroMovieClip::EffectKiroMovieClip(std::string name, EffectPool* pool, KiroLibrary& library, rt::BlendMode blend)
    : IEffectCarton(name, pool), movie_(library.buildMovieClip(name)) {
    setBlendMode(blend);
    setTouchable(false);
    movie_->stop();
    addChild(movie_);
    done_ = movie_->onComplete().add([this] { completed(); });
}

void EffectKiroMovieClip::setName(const std::string& text) {
    // Every frame is its own display object, so each frame's text is set.
    for (int i = 0; i < movie_->totalFrames(); ++i)
        if (auto* frame = movie_->frameContent(i))
            if (auto* field = dynamic_cast<rt::TextField*>(rt::findPath(*frame, "skillname/skillname")))
                field->setText(text);
}

void EffectKiroMovieClip::play() {
    // Read at every start, because a pooled clip can be reused with another loop setting.
    movie_->setLoop(loop());
    movie_->gotoAndPlay(0);
}

void EffectKiroMovieClip::halt() { movie_->stop(); }

}  // namespace game
