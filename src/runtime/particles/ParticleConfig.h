#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/RenderBackend.h"

namespace rt {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// An emitter description in the common particle XML form (<particleEmitterConfig> with
// one element per value: <speed value=…/>, <gravity x=… y=…/>, <startColor red=… …/>).
// Angles are in degrees in the file and radians here. Missing values keep the defaults.
struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radial = 1 };

    EmitterType emitterType = EmitterType::Gravity;
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;
    float lifespan = 1, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;  // radians
    float speed = 100, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    float maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // radians
    float startSize = 20, startSizeVariance = 0, endSize = 20, endSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;  // radians
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    int maxParticles = 100;
    float duration = -1;  // seconds; negative: no end
    BlendMode blend = BlendMode::Normal;

    // Null (logged with `source` named) when the text is not such a description.
    static std::optional<ParticleConfig> parse(std::string_view xml, const std::string& source = "particles");
};

}  // namespace rt
