// CPU cost of one frame of many atlas images through the headless backend (no pixels):
// transforms, vertex generation and batching. Draw calls are reported as a counter.
// Every frame is drawn (a still stage would not be); the still frame is measured apart.
#include <benchmark/benchmark.h>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace {

enum class Frames { Drawn, DrawnWithBlendChanges, Still };

void frameOfImages(benchmark::State& state, Frames kind) {
    const bool mixBlend = kind == Frames::DrawnWithBlendChanges;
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
    engine.frame(16);
    const int drawnBefore = engine.picturesDrawn();
    for (auto _ : state) {
        if (kind != Frames::Still) engine.invalidate();
        engine.frame(16);
        benchmark::DoNotOptimize(backend.triangles());
    }
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["images"] = count;
    state.counters["pictures_per_frame"] =
        benchmark::Counter(double(engine.picturesDrawn() - drawnBefore) / double(state.iterations()));
}

void BM_FrameOneAtlas(benchmark::State& state) { frameOfImages(state, Frames::Drawn); }
// One additive image every 100: each switch costs a batch on each side.
void BM_FrameWithBlendChanges(benchmark::State& state) { frameOfImages(state, Frames::DrawnWithBlendChanges); }
// Nothing changed: the frame's enter-frame walk of the tree, no picture.
void BM_StillFrame(benchmark::State& state) { frameOfImages(state, Frames::Still); }

}  // namespace

BENCHMARK(BM_FrameOneAtlas)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithBlendChanges)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
