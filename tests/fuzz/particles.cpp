// Emitter descriptions come from the asset tree: any text must parse or be refused, and
// what parses must run without producing values that are not finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "driver/SeedEdit.h"
#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"
#include "runtime/particles/ParticleConfig.h"
#include "runtime/particles/ParticleSystem.h"

namespace {

// Parses each input, and this seed with a few bytes overwritten, as an emitter description, then
// runs what was accepted for a few steps. The values are small, so an edited digit or tag still
// tends to leave a description that gets as far as the simulation.
constexpr std::string_view kSeed = R"(<particleEmitterConfig><emitterType value="1"/>
<sourcePosition x="1" y="2"/><sourcePositionVariance x="3" y="4"/><speed value="50"/>
<particleLifeSpan value="0.5"/><angle value="90"/><gravity x="0" y="-9"/><maxParticles value="40"/>
<startParticleSize value="8"/><FinishParticleSizeVariance value="2"/><duration value="2"/>
<startColor red="1" green="0.5" blue="0" alpha="1"/><maxRadius value="30"/><rotatePerSecond value="45"/>
<blendFuncSource value="770"/><blendFuncDestination value="1"/></particleEmitterConfig>)";

void run(std::string_view xml) {
    auto config = rt::ParticleConfig::parse(xml, "fuzz.pex");
    if (!config) return;
    // Checked before the system is built, so a bad number is pinned on the parser rather than on
    // the simulation.
    if (!std::isfinite(config->speed) || !std::isfinite(config->angle) || !std::isfinite(config->lifespan)) std::abort();
    rt::ParticleSystem system(*config, rt::Texture(std::make_shared<rt::TextureData>(2, 2)));
    // A fixed seed keeps the random draws the same, so a failing input fails again when replayed.
    system.setSeed(1);
    system.start(0.5);
    // Six steps of 0.1 add up to 0.6, just past the 0.5 given to start.
    for (int i = 0; i < 6; ++i) system.advanceTime(0.1);
    if (system.numParticles() > system.capacity()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::textTarget(kSeed, data, size, run);
}
