/*
 * Runs one emitter: particles_ lists the slots it holds in the shared pool, and each must go back
 * through release once. start sets how long to emit; advanceTime then drops the dead, moves the
 * living and creates new particles with spawn, paying for them out of frameTime_. render draws
 * each particle as a textured quad. Slots return when a particle dies, or through clear, which the
 * destructor also calls.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Painter.h"
#include "runtime/particles/ParticleBuffers.h"

namespace rt {

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture texture)
    : config_(config), texture_(std::move(texture)), emitterX_(config.sourceX), emitterY_(config.sourceY) {
    setTouchable(false);
    if (config_.blend != BlendMode::Normal) setBlendMode(config_.blend);
}

ParticleSystem::~ParticleSystem() { clear(); }

// Worked out at each call, so a new maximum set through config() counts from the next step. A
// negative maximum gives 0.
int ParticleSystem::capacity() const { return std::max(0, std::min(config_.maxParticles, ParticleBuffers::bufferSize())); }

void ParticleSystem::start(double seconds) {
    // Replaces the time left and does not add to it: start(2) with one second remaining leaves
    // two. NaN fails the comparison and becomes 0.
    emitTime_ = seconds > 0 ? seconds : 0;
}

void ParticleSystem::stop(bool clearParticles) {
    emitTime_ = 0;
    // Forgets the wait for the next birth, so a later start emits on its first step.
    frameTime_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    if (particles_.empty()) return;
    for (int i : particles_) ParticleBuffers::release(i);
    particles_.clear();
    markChanged();
}

void ParticleSystem::setAnimated(bool on) {
    if (!on) {
        frame_.disconnect();
        return;
    }
    // A second connection would advance the particles twice per frame, so an existing one is kept.
    if (!frame_.connected()) frame_ = onEnterFrame().add([this](std::int64_t ms) { advanceTime(double(ms) / 1000.0); });
}

float ParticleSystem::rnd(float variance) {
    // No number is drawn for a zero variance, so with the same seed the sequence changes when a
    // variance is switched on or off.
    if (variance == 0) return 0;
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    return d(rng_) * variance;
}

// Sets each field that advance and render read, so nothing is left from the slot's previous
// particle. The order of the rnd calls decides what a given seed looks like.
void ParticleSystem::spawn(Particle& p) {
    const ParticleConfig& c = config_;
    // The floor keeps the divisions by life further down finite, even when the variance exceeds
    // the life span.
    p.life = std::max(0.01f, c.lifespan + rnd(c.lifespanVariance));
    p.age = 0;
    p.x = emitterX_ + rnd(c.sourceVarianceX);
    p.y = emitterY_ + rnd(c.sourceVarianceY);
    // This is the emitter point itself, not the scattered birth position. advance measures radial
    // and tangential directions from it, even after the emitter has moved on.
    p.startX = emitterX_;
    p.startY = emitterY_;
    const float angle = c.angle + rnd(c.angleVariance);
    const float speed = c.speed + rnd(c.speedVariance);
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
    p.radius = c.maxRadius + rnd(c.maxRadiusVariance);
    // As with size, colour and rotation below, the change per second is (end - start) / life: from
    // radius 100 to 0 in 2 seconds is -50.
    p.radiusDelta = (c.minRadius + rnd(c.minRadiusVariance) - p.radius) / p.life;
    p.emitRotation = angle;
    p.emitRotationDelta = c.rotatePerSecond + rnd(c.rotatePerSecondVariance);
    p.radialAccel = c.radialAcceleration + rnd(c.radialAccelerationVariance);
    p.tangentialAccel = c.tangentialAcceleration + rnd(c.tangentialAccelerationVariance);
    const float s0 = std::max(0.1f, c.startSize + rnd(c.startSizeVariance));
    const float s1 = std::max(0.1f, c.endSize + rnd(c.endSizeVariance));
    p.size = s0;
    p.sizeDelta = (s1 - s0) / p.life;
    // Start and end colours are both clamped, so the straight line between them stays within 0 to
    // 1.
    auto ch = [&](float v, float var) { return std::clamp(v + rnd(var), 0.f, 1.f); };
    p.r = ch(c.startColor.r, c.startColorVariance.r);
    p.g = ch(c.startColor.g, c.startColorVariance.g);
    p.b = ch(c.startColor.b, c.startColorVariance.b);
    p.a = ch(c.startColor.a, c.startColorVariance.a);
    p.dr = (ch(c.endColor.r, c.endColorVariance.r) - p.r) / p.life;
    p.dg = (ch(c.endColor.g, c.endColorVariance.g) - p.g) / p.life;
    p.db = (ch(c.endColor.b, c.endColorVariance.b) - p.b) / p.life;
    p.da = (ch(c.endColor.a, c.endColorVariance.a) - p.a) / p.life;
    const float r0 = c.rotationStart + rnd(c.rotationStartVariance);
    const float r1 = c.rotationEnd + rnd(c.rotationEndVariance);
    p.rotation = r0;
    p.rotationDelta = (r1 - r0) / p.life;
}

void ParticleSystem::advance(Particle& p, float dt) {
    // Stops at the end of life, so no value runs past its end value. advanceTime removes older
    // particles before they get this far; the cut matters for one born and expired in the same
    // step.
    dt = std::min(dt, p.life - p.age);
    p.age += dt;
    if (config_.emitterType == ParticleConfig::EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * dt;
        p.radius += p.radiusDelta * dt;
        // Placed afresh around the present emitter point, so living radial particles follow a
        // moving emitter. Velocity and gravity play no part in this mode.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.radius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.radius;
    } else {
        float dx = p.x - p.startX, dy = p.y - p.startY;
        const float dist = std::sqrt(dx * dx + dy * dy);
        // This close to the start point there is no usable direction, so both accelerations drop
        // out and gravity alone acts.
        if (dist < 0.01f) dx = dy = 0;
        else dx /= dist, dy /= dist;
        const float rx = dx * p.radialAccel, ry = dy * p.radialAccel;
        // The outward direction turned by a quarter: outward (1, 0) gives a tangential push along
        // (0, 1).
        const float tx = -dy * p.tangentialAccel, ty = dx * p.tangentialAccel;
        p.vx += dt * (config_.gravityX + rx + tx);
        p.vy += dt * (config_.gravityY + ry + ty);
        // Uses the velocity just updated: from rest, gravity 100 over 0.1 seconds gives speed 10
        // and a move of 1.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    p.size += p.sizeDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.r += p.dr * dt, p.g += p.dg * dt, p.b += p.db * dt, p.a += p.da * dt;
}

void ParticleSystem::advanceTime(double seconds) {
    if (!(seconds > 0)) return;
    // Living particles move, and emitting adds some: either way the picture changes.
    if (!particles_.empty() || emitTime_ > 0) markChanged();
    const float dt = float(std::min(seconds, 1.0));  // a long stall is not a burst
    // Age and drop the dead.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = ParticleBuffers::at(particles_[i]);
        if (p.age + dt >= p.life) {
            ParticleBuffers::release(particles_[i]);
            // The last index fills the gap and i stays put, so the moved particle is handled next.
            // This changes the drawing order.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            advance(p, dt);
            ++i;
        }
    }
    if (emitTime_ <= 0) return;
    // Spreads the maximum over one life span: 100 particles living 1 second give a birth every
    // 0.01 seconds.
    const double rate = config_.lifespan > 0 ? double(config_.maxParticles) / config_.lifespan : 0;
    if (rate <= 0) return;
    const double step = 1.0 / rate;
    const double emitFor = std::min<double>(dt, emitTime_);
    // Positive frameTime_ is time still to be filled with births; what is left at or below zero is
    // carried over as the wait for the next one. From 0, a step of 0.016 with births 0.01 apart
    // creates particles aged 0.016 and 0.006 and leaves -0.004.
    frameTime_ += emitFor;
    const int cap = capacity();
    while (frameTime_ > 0) {
        // At capacity the time is still used up below, so skipped births are not made up later in
        // a burst.
        if (int(particles_.size()) < cap) {
            const int idx = ParticleBuffers::acquire();
            if (idx < 0) {
                frameTime_ = 0;  // the shared pool is empty
                break;
            }
            Particle& p = ParticleBuffers::at(idx);
            spawn(p);
            // A particle born part way through the step moves for the rest of it.
            advance(p, float(std::max(0.0, frameTime_)));
            // A long step can outlast a short life; such a particle returns its slot without being
            // listed.
            if (p.age >= p.life) ParticleBuffers::release(idx);
            else particles_.push_back(idx);
        }
        frameTime_ -= step;
    }
    if (emitTime_ != std::numeric_limits<double>::infinity()) emitTime_ = std::max(0.0, emitTime_ - dt);
}

void ParticleSystem::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    if (!visible() || particles_.empty() || !texture_.valid()) return;
    const float tw = texture_.width(), th = texture_.height();
    if (tw <= 0 || th <= 0) return;
    const Rectangle uv = texture_.uv();
    const BlendMode b = effectiveBlend(blend);
    for (int idx : particles_) {
        const Particle& p = ParticleBuffers::at(idx);
        // size is the drawn width and the height keeps the texture's proportions: a 64 by 32
        // texture at size 32 is drawn 32 by 16.
        const float k = p.size / tw;
        const float cs = std::cos(p.rotation) * k, sn = std::sin(p.rotation) * k;
        // Centre of the texture at the particle, turned and scaled.
        Matrix local{cs, sn, -sn, cs, 0, 0};
        // The quad starts at its corner, so half its turned and scaled extent is taken off.
        // Unrotated, 64 wide at scale 0.5, that is x - 16.
        local.tx = p.x - (cs * tw / 2 - sn * th / 2);
        local.ty = p.y - (sn * tw / 2 + cs * th / 2);
        const auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        // Red, green and blue are packed as 0xRRGGBB, with 0.5 rounding to 128; alpha is passed
        // separately.
        const std::uint32_t color = (byte(p.r) << 16) | (byte(p.g) << 8) | byte(p.b);
        painter.drawQuad(Matrix::multiply(m, local), {0, 0, tw, th}, texture_.data(), uv, color,
                         alpha * std::clamp(p.a, 0.f, 1.f), b);
    }
}

bool ParticleSystem::getTweenProperty(Prop p, double& out) const {
    if (p == kEmitterX) return out = emitterX_, true;
    if (p == kEmitterY) return out = emitterY_, true;
    return DisplayObject::getTweenProperty(p, out);
}

void ParticleSystem::setTweenProperty(Prop p, double value) {
    if (p == kEmitterX) emitterX_ = float(value);
    else if (p == kEmitterY) emitterY_ = float(value);
    else DisplayObject::setTweenProperty(p, value);
}

}  // namespace rt
