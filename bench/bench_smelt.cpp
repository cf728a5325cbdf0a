// CPU cost of one frame of the smelting effect: the development smelting layout with all
// six particle streams flowing to the hammer, each started for a second and its emitter
// tweened there as a smelt of six pieces does, started again every second. Update and
// render through the headless backend (no pixels); draw calls are a counter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchStage.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "runtime/particles/ParticleSystem.h"

namespace {

void BM_SmeltEffectFrameWithSixStreams(benchmark::State& state) {
    benchstage::LayoutStage stage("HerosScreen");
    auto& loop = stage.loop;
    auto& engine = stage.engine;
    game::KiroLibrary* library = stage.group.getKiro("HeroForge");
    if (!library) {
        state.SkipWithError("no smelting layout in the development tree");
        return;
    }
    auto root = library->buildSprite("spr_EquipSmeltScreen");
    engine.stage()->addChild(root);
    std::vector<game::QorpaPDParticleSystem*> streams;
    for (int k = 0; k < 6; ++k)
        if (auto* s = root->find<game::QorpaPDParticleSystem>("pd" + std::to_string(k)); s && s->pd) {
            s->pd->stop(true);
            streams.push_back(s);
        }
    auto* hammer = root->find("chuizi_img");
    if (streams.size() != 6 || !hammer) {
        state.SkipWithError("the layout lacks a stream or the hammer");
        return;
    }
    const auto b = hammer->getBounds(nullptr);
    const rt::Point target{b.x + b.width / 2, b.y + b.height / 2};
    auto smelt = [&] {
        for (auto* s : streams) {
            s->pd->setEmitterX(0);
            s->pd->setEmitterY(0);
            s->pd->start(1.0);
            const rt::Point local = s->globalToLocal(target);
            stage.tweens.to(*s->pd, 1.0, {{rt::ParticleSystem::kEmitterX, local.x}, {rt::ParticleSystem::kEmitterY, local.y}});
        }
    };
    int frame = 0;
    auto step = [&] {
        if (frame++ % 60 == 0) smelt();
        loop.advance(16, 16);
    };
    for (int i = 0; i < 30; ++i) step();  // the streams in full flow
    for (auto _ : state) step();
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["triangles"] = stage.backend.triangles();
}

}  // namespace

BENCHMARK(BM_SmeltEffectFrameWithSixStreams)->Unit(benchmark::kMicrosecond);
