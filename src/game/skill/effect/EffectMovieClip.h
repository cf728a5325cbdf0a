#pragma once
#include <memory>
#include <vector>

#include "game/skill/effect/IEffectCarton.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace game {

// A movie of the screen group's textures whose names start with the model name, in name
// order, at the request's fps, pivot at its centre.
class EffectMovieClip : public rt::Sprite, public IEffectCarton {
public:
    EffectMovieClip(std::string name, EffectPool* pool, const std::vector<rt::Texture>& textures, int fps,
                    rt::BlendMode blend);
    rt::DisplayObject& object() override { return *this; }
    rt::MovieClip& movie() { return *movie_; }

protected:
    void play() override;
    void halt() override;

private:
    std::shared_ptr<rt::MovieClip> movie_;
    rt::Connection clock_, done_;
};

}  // namespace game
