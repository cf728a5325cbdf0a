// CPU cost of one frame of the home screen under the main menu while the hero carousel
// turns: the whole client headless on the development tree (layouts, tables), six
// line-up heroes, frames drawn through the headless backend (no pixels). A new step
// starts every second of game time, so every frame moves the cards.
#include <benchmark/benchmark.h>

#include "BenchClient.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/other/TurntableList.h"

using namespace game;

namespace {

void BM_HomeFrameCarouselTurning(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto* ui = client.ui;
    auto& loop = client.loop;
    auto& engine = client.engine;
    auto& backend = client.backend;
    client.playerWithLineUp();
    ui->ChangeUI("MenuScreen");
    auto* home = dynamic_cast<IndexScreen*>(ui->ChangeUI("IndexScreen"));
    for (int i = 0; i < 100 && !(home && home->isInitialized() && home->turntableList); ++i) loop.advance(10);
    if (!home || !home->turntableList || home->turntableList->size() != 6 || !home->turntableList->stage()) {
        state.SkipWithError("the home screen did not come up with six cards on the stage (its layout missing?)");
        return;
    }
    auto& carousel = *home->turntableList;
    loop.advance(1000);
    int frame = 0;
    const int drawnBefore = engine.picturesDrawn();
    for (auto _ : state) {
        if (frame++ % 60 == 0) carousel.turn(true);
        loop.advance(16);
        benchmark::DoNotOptimize(backend.triangles());
    }
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["pictures_per_frame"] =
        benchmark::Counter(double(engine.picturesDrawn() - drawnBefore) / double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_HomeFrameCarouselTurning)->Unit(benchmark::kMicrosecond);
