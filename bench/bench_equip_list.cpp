// CPU cost of showing the equipment list with a full store: 117 pieces (18 worn by the
// line-up, 99 in the bag) and 100 equipment fragment stacks, read, sorted and drawn in one
// frame; the whole client headless on the development tree, no pixels. Each iteration
// shows the list from home and draws its first frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "BenchClient.h"

using namespace game;

namespace {

void BM_EquipListShown(benchmark::State& state) {
    benchclient::BenchClient client;
    auto& loop = client.loop;
    auto& backend = client.backend;
    auto* ui = client.ui;
    if (!ui) {
        state.SkipWithError("the client did not start");
        return;
    }
    UserData& user = client.playerWithLineUp();
    UserData::Records<SEquipmentInfoToClient> pieces;
    for (int i = 0; i < 117; ++i) {
        auto e = std::make_shared<SEquipmentInfoToClient>();
        e->dwEquipmentID = 1001 + i % 9;
        e->dwPos = i < 18 ? i : 36 + (i - 18);
        e->dwLevel = i % 12;
        e->dwClass = i % 4;
        pieces.push_back(e);
    }
    user.setEquipmentInfo(pieces);
    UserData::Records<SBebrisInfoToClient> chips;
    for (int i = 0; i < 100; ++i) {
        auto c = std::make_shared<SBebrisInfoToClient>();
        c->dwBebrisID = 41001 + i % 9;
        c->dwNum = 1 + i % 35;
        chips.push_back(c);
    }
    user.setBebrisInfo(chips);
    ui->ChangeUI("MenuScreen");
    ui->ChangeUI("IndexScreen");
    auto* list = dynamic_cast<EquipListScreen*>(ui->ChangeUI("EquipListScreen"));
    for (int i = 0; i < 300 && !(list && list->isInitialized()); ++i) loop.advance(10);
    if (!list || !list->isInitialized() || list->equips().size() != 117 || list->chips().size() != 100) {
        state.SkipWithError("the equipment list did not come up with 117 pieces and 100 stacks (its layout missing?)");
        return;
    }
    loop.advance(500);
    for (auto _ : state) {
        state.PauseTiming();
        ui->ChangeUI("IndexScreen");
        loop.advance(16);
        state.ResumeTiming();
        ui->ChangeUI("EquipListScreen");
        loop.advance(16);
        benchmark::DoNotOptimize(backend.triangles());
    }
    state.counters["pieces"] = double(list->equips().size());
    state.counters["stacks"] = double(list->chips().size());
}

}  // namespace

BENCHMARK(BM_EquipListShown)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
