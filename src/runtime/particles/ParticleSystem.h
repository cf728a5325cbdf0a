#pragma once
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/particles/ParticleBuffers.h"
#include "runtime/particles/ParticleConfig.h"
#include "runtime/signal/Connection.h"

namespace rt {

// An emitter: particles from a description and a texture, taken from the shared
// ParticleBuffers pool (at most the buffer size per emitter). It moves on by
// advanceTime, or by itself on the display tree's frames while `animated` is set
// (the animation clock). Particles live in the emitter's own coordinates; the emitter
// point (emitterX, emitterY) is where they start, tweenable as kEmitterX / kEmitterY.
class ParticleSystem : public DisplayObject {
public:
    static constexpr Prop kEmitterX = customProp(1);
    static constexpr Prop kEmitterY = customProp(2);

    ParticleSystem(const ParticleConfig& config, Texture texture);
    ~ParticleSystem() override;

    // Emits for `seconds` (infinity: until stopped).
    void start(double seconds = std::numeric_limits<double>::infinity());
    // Stops emitting; living particles play out unless cleared.
    void stop(bool clearParticles = false);
    void clear();
    bool isEmitting() const { return emitTime_ > 0; }
    int numParticles() const { return int(particles_.size()); }
    // The most particles this emitter keeps: its description's maximum within the buffer size.
    int capacity() const;

    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }
    void setEmitterX(float v) { emitterX_ = v; }
    void setEmitterY(float v) { emitterY_ = v; }

    // The description, changeable while running (speed, lifespan, sizes, colours, ...).
    ParticleConfig& config() { return config_; }
    const Texture& texture() const { return texture_; }
    void setSeed(std::uint32_t seed) { rng_.seed(seed); }

    void advanceTime(double seconds);
    // On the animation clock: moves on with every frame of the stage it is on.
    void setAnimated(bool on);
    bool animated() const { return frame_.connected(); }

    // Name under which pools keep it.
    const std::string& poolName() const { return poolName_; }
    void setPoolName(std::string n) { poolName_ = std::move(n); }

    Rectangle localBounds() const override { return {}; }
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

    bool getTweenProperty(Prop p, double& out) const override;
    void setTweenProperty(Prop p, double value) override;

private:
    void spawn(Particle& p);
    void advance(Particle& p, float dt);
    float rnd(float variance);

    ParticleConfig config_;
    Texture texture_;
    std::vector<int> particles_;  // pool indices
    double emitTime_ = 0;
    double frameTime_ = 0;
    float emitterX_ = 0, emitterY_ = 0;
    std::mt19937 rng_{12345};
    Connection frame_;
    std::string poolName_;
};

}  // namespace rt
