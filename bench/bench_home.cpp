// CPU cost of one frame of the home screen under the main menu while the hero carousel
// turns: the whole client headless on the development tree (layouts, tables), six
// line-up heroes, frames drawn through the headless backend (no pixels). A new step
// starts every second of game time, so every frame moves the cards.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "HeadlessClient.h"

using namespace game;

namespace {

void BM_HomeFrameCarouselTurning(benchmark::State& state) {
    benchclient::HeadlessClient client;
    auto& loop = client.loop;
    auto& engine = client.engine;
    auto& backend = client.backend;
    auto* ui = client.ui;
    if (!ui) {
        state.SkipWithError("the client did not start");
        return;
    }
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
