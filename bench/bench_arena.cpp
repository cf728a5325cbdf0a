// CPU cost of one frame of the arena list of 100 rows while it scrolls: the whole client
// headless on the development tree (layouts, tables), the arena screen under the main
// menu, frames drawn through the headless backend (no pixels). Every frame moves the list
// by a few points, so rows leave and enter the view and are drawn for their new items.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/components/FendraList.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMain.h"
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "BuildPaths.h"

using namespace game;

namespace {

// Starts the client, fills in a player and opens the arena before the timed loop, so an iteration
// costs just one scroll step and one 16 ms turn of the clock. A start, screen or list that does
// not come up ends the run with an error instead of a misleadingly cheap time.
void BM_ArenaListOf100RowsScrollingFrame(benchmark::State& state) {
    auto previousSink = rt::setLogSink([](const rt::LogLine&) {});
    testsupport::ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine(720, 1280);
    rt::HeadlessRenderBackend backend;
    engine.setBackend(&backend);
    rt::KeyValueStore config(storage.path(), "config");
    config.set("ip", std::string("127.0.0.1"));
    config.set("port", std::int64_t(1));  // nothing listens: the client stays off the network
    StartupEnvironment env{loop, engine, &config, nullptr, nullptr, {}};
    env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
    auto main = std::make_shared<GameMain>(std::move(env));
    engine.nativeStage().addChild(main);
    auto frames = engine.drive(loop);
    // Start-up moves only when the manual clock does, so it is stepped by 10 ms up to 600 times:
    // at most 6 simulated seconds.
    auto* ui = [&]() -> UIManager* {
        for (int i = 0; i < 600; ++i) {
            loop.advance(10);
            auto* u = UIManager::Instance();
            if (u && u->allReady()) return u;
        }
        return nullptr;
    }();
    if (!ui) {
        state.SkipWithError("the client did not start");
        return;
    }
    auto& user = Game::gameContext->CoreInjector().getInstance<UserData>();
    auto avatar = std::make_shared<SAvatarInfoToClient>();
    avatar->szPlayerName = "开发者";
    avatar->dwPlayerLevel = 12;
    avatar->dwPVPCount = 3;
    user.setAvatarInfo(avatar);
    user.AccountInfo = std::make_shared<SAccountInfoToClient>();
    ui->ChangeUI("MenuScreen");
    auto* pvp = dynamic_cast<PvpScreen*>(ui->ChangeUI(PvpScreen::NAME));
    // Being initialized is not enough: the list must also exist and be on the stage. The wait
    // gives up after 2 simulated seconds.
    for (int i = 0; i < 200 && !(pvp && pvp->isInitialized() && pvp->list() && pvp->list()->stage()); ++i)
        loop.advance(10);
    if (!pvp || !pvp->list() || !pvp->list()->stage()) {
        state.SkipWithError("the arena did not come up with its list on the stage (its layout missing?)");
        return;
    }
    std::vector<SOfflinePlayerInfoPvpToClient> rows;
    // The rows differ, so a renderer given a new item has new values to show: row 1 has level 11,
    // hero 9002 and might 29992, row 100 has level 10, hero 9005 and might 29200.
    for (int r = 1; r <= 100; ++r) {
        SOfflinePlayerInfoPvpToClient o;
        o.szPlayerName = "擂主" + std::to_string(r);
        o.dwLevel = 10 + r % 20;
        o.dwPVPScore = r;
        o.dwFirstHeroID = 9001 + r % 12;
        o.dwMight = 30000 - r * 8;
        rows.push_back(o);
    }
    pvp->MyPVPSocer = 60;
    pvp->setCollection(rows);
    FendraList& list = *pvp->list();
    // Half a simulated second passes for the new rows before the scroll range is read from the
    // list.
    loop.advance(500);
    const float max = list.maxVerticalScrollPosition();
    if (max <= 0) {
        state.SkipWithError("a hundred rows do not scroll");
        return;
    }
    float pos = 0, step = 23;
    // Taken after the set-up, so that pictures drawn while the screen came up stay out of the
    // per-frame figure.
    const int drawnBefore = engine.picturesDrawn();
    for (auto _ : state) {
        pos += step;
        // Turns back at either end. With max 100, 92 steps to 115, the step becomes -23 and 115 -
        // 46 gives 69, one step back from 92.
        if (pos > max || pos < 0) {
            step = -step;
            pos += 2 * step;
        }
        list.setScrollPosition(0, pos);
        loop.advance(16);
        benchmark::DoNotOptimize(backend.triangles());
    }
    // This and the draw calls describe the state after the last frame; only the pictures are
    // averaged over the iterations.
    state.counters["rows_in_view"] = list.numActiveRenderers();
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["pictures_per_frame"] =
        benchmark::Counter(double(engine.picturesDrawn() - drawnBefore) / double(state.iterations()));
    // Frames stop before the stage is emptied and the client released; the log sink comes back
    // last, so the teardown stays silent too.
    frames.clear();
    engine.nativeStage().removeChildren();
    main.reset();
    rt::setLogSink(std::move(previousSink));
}

}  // namespace

BENCHMARK(BM_ArenaListOf100RowsScrollingFrame)->Unit(benchmark::kMicrosecond);
