// Scrolling the demo's 1,000-row list of icon rows: one benchmark iteration is one frame
// (scroll, lay out the rows in view, draw through the headless backend). Reports the
// renderers the list made and the draw calls of a frame.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include "runtime/display/DisplayEngine.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "unit/components/DemoScene.h"

namespace {

void scrollFrames(benchmark::State& state, bool wholeDemo) {
    DemoScene demo(1000);
    rt::DisplayEngine engine(720, 1280);
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    rt::HeadlessRenderBackend backend(false);
    engine.setBackend(&backend);
    std::shared_ptr<rt::DisplayObject> list = demo.rows->self();
    engine.stage()->addChild(wholeDemo ? std::static_pointer_cast<rt::DisplayObject>(demo.root) : list);
    engine.frame(16);
    const float max = demo.rows->maxVerticalScrollPosition();
    float pos = 0;
    int frames = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        // 600 frames cover the list about one and a half times; keep going round.
        pos += 117;
        if (pos > max) pos = 0;
        demo.rows->setScrollPosition(0, pos);
        engine.frame(16);
        ++frames;
        benchmark::DoNotOptimize(backend.drawCalls());
    }
    // Floor: the same frame drawn again with the list standing still.
    ratio.report(state, benchfloor::nsPerOp([&] {
        engine.invalidate();
        engine.frame(16);
    }));
    state.counters["renderers"] = double(demo.rows->numRenderers());
    state.counters["rows_in_view"] = double(demo.rows->numActiveRenderers());
    state.counters["draw_calls"] = double(engine.lastDrawCalls());
}

void BM_ScrollThousandRowList(benchmark::State& state) { scrollFrames(state, false); }
void BM_ScrollThousandRowListInDemo(benchmark::State& state) { scrollFrames(state, true); }

}  // namespace

BENCHMARK(BM_ScrollThousandRowList)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollThousandRowListInDemo)->Iterations(600)->Unit(benchmark::kMicrosecond);
