/*
 * Runs a particle system as a pooled clip: play() restarts the emitter and steps it from the frame
 * signal, and the clip completes once emission has ended and no particle is left.
 */
#include "game/skill/effect/ParticleEffect.h"

namespace game {

ParticleEffect::ParticleEffect(std::string name, EffectPool* pool, const rt::ParticleConfig& config,
                               rt::Texture texture)
    : IEffectCarton(std::move(name), pool), pd_(std::make_shared<rt::ParticleSystem>(config, std::move(texture))) {
    setTouchable(false);
    pd_->setEmitterX(config.sourceX);
    pd_->setEmitterY(config.sourceY);
    addChild(pd_);
}

void ParticleEffect::play() {
    pd_->clear();
    pd_->start(loop() ? std::numeric_limits<double>::infinity() : 0.3);
    clock_ = onEnterFrame().add([this](std::int64_t ms) {
        // The frame signal counts milliseconds, the particle system seconds: 16 ms becomes 0.016.
        pd_->advanceTime(double(ms) / 1000.0);
        if (!pd_->isEmitting() && pd_->numParticles() == 0) completed();
    });
}

void ParticleEffect::halt() {
    pd_->stop(true);
    clock_.disconnect();
}

}  // namespace game
