// CPU cost of one frame of many atlas images through the headless backend (no pixels):
// transforms, vertex generation and batching. Draw calls are reported as a counter.
#include <benchmark/benchmark.h>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace {

void frameOfImages(benchmark::State& state, bool mixBlend) {
    const int count = int(state.range(0));
    auto sheet = std::make_shared<rt::TextureData>(256, 256);
    rt::TextureAtlas atlas(rt::Texture(sheet), "<TextureAtlas/>");
    std::vector<std::string> names;
    for (int i = 0; i < 16; ++i) {
        names.push_back(std::string(1, char('a' + i)));
        atlas.addRegion(names.back(), {float(i % 4 * 64), float(i / 4 * 64), 64, 64});
    }
    rt::DisplayEngine engine(720, 1280);
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    rt::HeadlessRenderBackend backend;
    engine.setBackend(&backend);
    auto box = std::make_shared<rt::Sprite>();
    engine.stage()->addChild(box);
    for (int i = 0; i < count; ++i) {
        auto img = std::make_shared<rt::Image>(atlas.getTexture(names[i % 16]));
        img->setPosition(float(i * 7 % 700), float(i * 13 % 1260));
        img->setRotation(float(i % 10) * 0.1f);
        img->setScale(0.5f);
        if (mixBlend && i % 100 == 0) img->setBlendMode(rt::BlendMode::Add);
        box->addChild(img);
    }
    for (auto _ : state) {
        engine.frame(16);
        benchmark::DoNotOptimize(backend.triangles());
    }
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["images"] = count;
}

void BM_FrameOneAtlas(benchmark::State& state) { frameOfImages(state, false); }
// One additive image every 100: each switch costs a batch on each side.
void BM_FrameWithBlendChanges(benchmark::State& state) { frameOfImages(state, true); }

}  // namespace

BENCHMARK(BM_FrameOneAtlas)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithBlendChanges)->Arg(10000)->Unit(benchmark::kMicrosecond);
