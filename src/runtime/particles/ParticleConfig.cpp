/*
 * Builds a ParticleConfig from XML text. parse loads the document, then goes element by element
 * through three readers, one for a number, one for an x/y pair and one for a colour. Each reader
 * writes into a field that already holds its default, so a missing element or attribute leaves
 * that default standing. The emitter kind, particle count, blend mode and life span are checked or
 * mapped here, after their raw numbers are read.
 */
#include "runtime/particles/ParticleConfig.h"

#include <cmath>
#include <numbers>
#include <pugixml.hpp>

#include "runtime/log/Log.h"

namespace rt {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

// Element names are matched without regard to case (files differ in "FinishParticleSizeVariance").
pugi::xml_node child(const pugi::xml_node& root, const char* name) {
    // The first child that matches wins, so a repeated element further down is ignored.
    for (auto n : root.children()) {
        const char* a = n.name();
        const char* b = name;
        while (*a && *b && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b))) ++a, ++b;
        // Both names must end together: "speed" against "speedVariance" stops with letters left in
        // one of them and is no match.
        if (!*a && !*b) return n;
    }
    return {};
}
float finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
void value(const pugi::xml_node& root, const char* name, float& out, float scale = 1) {
    // The field is in the stored unit and the attribute in the file's, so the fallback is divided
    // by scale before the result is multiplied by it. A field of pi/2 with kDeg falls back to 90
    // and comes out as pi/2 again. The scale must not be 0.
    if (auto n = child(root, name)) out = finite(n.attribute("value").as_float(out / scale), out / scale) * scale;
}
void pair(const pugi::xml_node& root, const char* name, float& x, float& y) {
    if (auto n = child(root, name)) {
        x = finite(n.attribute("x").as_float(x), x);
        y = finite(n.attribute("y").as_float(y), y);
    }
}
void color(const pugi::xml_node& root, const char* name, ParticleColor& c) {
    if (auto n = child(root, name)) {
        c.r = finite(n.attribute("red").as_float(c.r), c.r);
        c.g = finite(n.attribute("green").as_float(c.g), c.g);
        c.b = finite(n.attribute("blue").as_float(c.b), c.b);
        c.a = finite(n.attribute("alpha").as_float(c.a), c.a);
    }
}
}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view xml, const std::string& source) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("particleEmitterConfig");
    // Text can be well-formed XML and still have another root element, so both are tested.
    if (!res || !root) {
        log("Wrong", "particle description " + source + " does not parse", 5);
        return std::nullopt;
    }
    ParticleConfig c;
    float type = 0;
    value(root, "emitterType", type);
    // Exactly 1 means radial; a missing element or another number means gravity.
    c.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;
    pair(root, "sourcePosition", c.sourceX, c.sourceY);
    pair(root, "sourcePositionVariance", c.sourceVarianceX, c.sourceVarianceY);
    value(root, "particleLifeSpan", c.lifespan);
    value(root, "particleLifespanVariance", c.lifespanVariance);
    value(root, "angle", c.angle, kDeg);
    value(root, "angleVariance", c.angleVariance, kDeg);
    value(root, "speed", c.speed);
    value(root, "speedVariance", c.speedVariance);
    pair(root, "gravity", c.gravityX, c.gravityY);
    value(root, "radialAcceleration", c.radialAcceleration);
    value(root, "radialAccelVariance", c.radialAccelerationVariance);
    value(root, "tangentialAcceleration", c.tangentialAcceleration);
    value(root, "tangentialAccelVariance", c.tangentialAccelerationVariance);
    value(root, "maxRadius", c.maxRadius);
    value(root, "maxRadiusVariance", c.maxRadiusVariance);
    value(root, "minRadius", c.minRadius);
    value(root, "minRadiusVariance", c.minRadiusVariance);
    value(root, "rotatePerSecond", c.rotatePerSecond, kDeg);
    value(root, "rotatePerSecondVariance", c.rotatePerSecondVariance, kDeg);
    value(root, "startParticleSize", c.startSize);
    value(root, "startParticleSizeVariance", c.startSizeVariance);
    value(root, "finishParticleSize", c.endSize);
    value(root, "finishParticleSizeVariance", c.endSizeVariance);
    value(root, "rotationStart", c.rotationStart, kDeg);
    value(root, "rotationStartVariance", c.rotationStartVariance, kDeg);
    value(root, "rotationEnd", c.rotationEnd, kDeg);
    value(root, "rotationEndVariance", c.rotationEndVariance, kDeg);
    color(root, "startColor", c.startColor);
    color(root, "startColorVariance", c.startColorVariance);
    color(root, "finishColor", c.endColor);
    color(root, "finishColorVariance", c.endColorVariance);
    float maxP = float(c.maxParticles);
    value(root, "maxParticles", maxP);
    // The range is tested before the cast because a float beyond int's range has no defined
    // conversion. 150.7 becomes 150, while -5 or 2000000 becomes 0, and with 0 the emitter creates
    // nothing.
    c.maxParticles = maxP >= 0 && maxP < 1e6f ? int(maxP) : 0;
    value(root, "duration", c.duration);
    // Starts at a value other than 1, so a description without this element gets normal blending.
    float dst = 771;
    value(root, "blendFuncDestination", dst);
    c.blend = dst == 1 ? BlendMode::Add : BlendMode::Normal;  // GL_ONE: additive
    // With a life span of 0, ParticleSystem::advanceTime works out a rate of 0 and emits nothing.
    if (c.lifespan < 0) c.lifespan = 0;
    return c;
}

}  // namespace rt
