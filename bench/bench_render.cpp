// CPU cost of one frame of many atlas images through the headless backend (no pixels):
// transforms, vertex generation and batching. Draw calls are reported as a counter.
// Every frame is drawn (a still stage would not be); the still frame is measured apart, and
// so is the moving frame, where every image is moved before each frame as tweens move them.
// Floor: the bare vertex work (four corners through an affine matrix per image, into one
// array); at 50,000 images also the 10,000-image frame scaled by five, timed in the same run.
// shuffled 1: the images are added to the tree in another order than they were made, so the
// frame's walk jumps about memory as it does in a tree built up over a long run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchFloor.h"
#include "BenchHeap.h"

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace {

enum class Frames { Drawn, DrawnWithBlendChanges, Still, Moving };

struct Scene {
    rt::HeadlessRenderBackend backend;  // outlives the engine drawing into it
    std::unique_ptr<rt::TextureAtlas> atlasHolder;
    std::unique_ptr<rt::DisplayEngine> engine;
    std::vector<rt::Image*> images;  // held by the stage
    int framesDrawn = 0;
};

std::unique_ptr<Scene> makeScene(int count, bool mixBlend, bool shuffled) {
    auto scene = std::make_unique<Scene>();
    auto sheet = std::make_shared<rt::TextureData>(256, 256);
    scene->atlasHolder = std::make_unique<rt::TextureAtlas>(rt::Texture(sheet), "<TextureAtlas/>");
    auto& atlas = *scene->atlasHolder;
    std::vector<std::string> names;
    for (int i = 0; i < 16; ++i) {
        names.push_back(std::string(1, char('a' + i)));
        atlas.addRegion(names.back(), {float(i % 4 * 64), float(i / 4 * 64), 64, 64});
    }
    scene->engine = std::make_unique<rt::DisplayEngine>(720, 1280);
    auto& engine = *scene->engine;
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    engine.setBackend(&scene->backend);
    auto box = std::make_shared<rt::Sprite>();
    engine.stage()->addChild(box);
    std::vector<std::shared_ptr<rt::Image>> made;
    for (int i = 0; i < count; ++i) {
        auto img = std::make_shared<rt::Image>(atlas.getTexture(names[i % 16]));
        img->setPosition(float(i * 7 % 700), float(i * 13 % 1260));
        img->setRotation(float(i % 10) * 0.1f);
        img->setScale(0.5f);
        if (mixBlend && i % 100 == 0) img->setBlendMode(rt::BlendMode::Add);
        made.push_back(std::move(img));
    }
    if (shuffled) {
        std::vector<std::shared_ptr<rt::Image>> inTreeOrder;
        for (std::size_t i : benchheap::permutation(made.size(), 11)) inTreeOrder.push_back(made[i]);
        made = std::move(inTreeOrder);
    }
    for (auto& img : made) {
        scene->images.push_back(img.get());
        box->addChild(img);
    }
    engine.frame(16);
    return scene;
}

double vertexFloorNs(int count) {
    struct V {
        float x, y;
    };
    std::vector<float> m(static_cast<std::size_t>(count) * 6, 0.5f);
    std::vector<V> out(static_cast<std::size_t>(count) * 4);
    return benchfloor::nsPerOp([&] {
        for (int i = 0; i < count; ++i) {
            const float* a = &m[static_cast<std::size_t>(i) * 6];
            V* v = &out[static_cast<std::size_t>(i) * 4];
            const float cx[4] = {0, 64, 64, 0}, cy[4] = {0, 0, 64, 64};
            for (int k = 0; k < 4; ++k) v[k] = {a[0] * cx[k] + a[2] * cy[k] + a[4], a[1] * cx[k] + a[3] * cy[k] + a[5]};
        }
        benchmark::ClobberMemory();
    });
}

// One frame of the kind: moved images take a pixel's step right and down, then back.
void step(Scene& scene, Frames kind) {
    if (kind == Frames::Moving) {
        const float d = scene.framesDrawn % 2 == 0 ? 1.f : -1.f;
        for (rt::Image* img : scene.images) {
            img->setX(img->x() + d);
            img->setY(img->y() + d);
        }
    } else if (kind != Frames::Still) {
        scene.engine->invalidate();
    }
    scene.engine->frame(16);
    ++scene.framesDrawn;
}

void frameOfImages(benchmark::State& state, Frames kind) {
    const bool mixBlend = kind == Frames::DrawnWithBlendChanges;
    const int count = int(state.range(0));
    const bool shuffled = state.range(1) != 0;
    auto scene = makeScene(count, mixBlend, shuffled);
    auto& engine = *scene->engine;
    auto& backend = scene->backend;
    benchfloor::Ratio ratio;
    const int drawnBefore = engine.picturesDrawn();
    for (auto _ : state) {
        step(*scene, kind);
        benchmark::DoNotOptimize(backend.triangles());
    }
    ratio.report(state, vertexFloorNs(count));
    if ((kind == Frames::Drawn || kind == Frames::Moving) && count > 10000) {
        // The same frame of 10,000 images, times count / 10,000: 1 is linear growth.
        auto small = makeScene(10000, false, shuffled);
        const double smallNs = benchfloor::nsPerOp([&] { step(*small, kind); });
        state.counters["ratio_to_10k_scaled"] = ratio.ownNs(state) / (smallNs * count / 10000.0);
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
// Every image moved before each frame (x and y set, as a tween sets them), then drawn.
void BM_MovingFrame(benchmark::State& state) { frameOfImages(state, Frames::Moving); }

}  // namespace

BENCHMARK(BM_FrameOneAtlas)
    ->ArgNames({"images", "shuffled"})
    ->ArgsProduct({{2000, 10000, 50000}, {0}})
    ->ArgsProduct({{10000, 50000}, {1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithBlendChanges)->ArgNames({"images", "shuffled"})->Args({10000, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillFrame)->ArgNames({"images", "shuffled"})->ArgsProduct({{10000, 50000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingFrame)->ArgNames({"images", "shuffled"})->ArgsProduct({{10000, 50000}, {0, 1}})->Unit(benchmark::kMicrosecond);
