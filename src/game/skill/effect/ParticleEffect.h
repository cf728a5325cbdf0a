#pragma once
#include <memory>

#include "game/skill/effect/IEffectCarton.h"
#include "runtime/display/Sprite.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

// An emitter of the screen group's particle description of the model name, with the
// model's first texture; it starts at the description's source position. Rotation is not
// applied and its horizontal scale is its own. Emits for ever when looping, else 0.3 s,
// and completes when the emission is over and the last particle has gone.
class ParticleEffect : public rt::Sprite, public IEffectCarton {
public:
    ParticleEffect(std::string name, EffectPool* pool, const rt::ParticleConfig& config, rt::Texture texture);
    void setRotation(float) override {}
    rt::DisplayObject& object() override { return *this; }
    rt::ParticleSystem& emitter() { return *pd_; }

protected:
    void play() override;
    void halt() override;
    bool resetsScale() const override { return false; }

private:
    std::shared_ptr<rt::ParticleSystem> pd_;
    rt::Connection clock_;
};

}  // namespace game
