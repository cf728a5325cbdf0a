#pragma once
#include <memory>
#include <string>

#include "game/skill/effect/IEffectCarton.h"
#include "runtime/display/Sprite.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

class KiroLibrary;

// The layout movie clip of the model's symbol ("mc_…") from the screen's library.
class EffectKiroMovieClip : public rt::Sprite, public IEffectCarton {
public:
    EffectKiroMovieClip(std::string name, EffectPool* pool, KiroLibrary& library, rt::BlendMode blend);
    // The skill name of a word effect, in the text "skillname" of the child "skillname".
    void setName(const std::string& text);
    rt::DisplayObject& object() override { return *this; }
    rt::LayoutMovieClip& movie() { return *movie_; }

protected:
    void play() override;
    void halt() override;

private:
    std::shared_ptr<rt::LayoutMovieClip> movie_;
    rt::Connection done_;
};

}  // namespace game
