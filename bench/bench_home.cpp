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
#include "BuildPaths.h"

using namespace game;

namespace {

void BM_HomeFrameCarouselTurning(benchmark::State& state) {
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
    avatar->dwMoney = 158000;
    user.setAvatarInfo(avatar);
    user.AccountInfo = std::make_shared<SAccountInfoToClient>();
    UserData::Records<SHeroInfoToClient> heroes;
    for (int i = 0; i < 6; ++i) {
        auto h = std::make_shared<SHeroInfoToClient>();
        h->dwHeroID = 9001 + i;
        h->dwPos = i;
        h->dwLevel = 10 + i;
        heroes.push_back(h);
    }
    user.setHeroInfo(heroes);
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
    frames.clear();
    engine.nativeStage().removeChildren();
    main.reset();
    rt::setLogSink(std::move(previousSink));
}

}  // namespace

BENCHMARK(BM_HomeFrameCarouselTurning)->Unit(benchmark::kMicrosecond);
