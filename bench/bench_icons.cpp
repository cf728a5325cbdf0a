// Icons as screens build them: the client started headless on the development tree (so the
// icon helpers are bound to its atlas and tables), then 100 icon boxes built per iteration
// (target: well under 1 ms), and one frame of a screen of 100 icons, whose draw calls are
// reported (one atlas: one call; a call more per texture change).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Item.h"
#include "game/shell/GameMain.h"
#include "game/shell/StartupEnvironment.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "BuildPaths.h"

using namespace game;

namespace {

// The client as far as its login screen: the network start-up has bound the helpers.
struct Client {
    testsupport::ScopedTempDir dir;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::DisplayEngine engine{720, 1280};
    std::unique_ptr<rt::KeyValueStore> config;
    std::shared_ptr<GameMain> main;
    std::vector<const Item*> items;

    Client() {
        config = std::make_unique<rt::KeyValueStore>(dir.path(), "config");
        config->set("ip", std::string("127.0.0.1"));
        config->set("port", std::int64_t(9));  // nothing listens: the client stays on its login screen
        StartupEnvironment env{loop, engine, config.get(), nullptr, nullptr, {}};
        env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, dir.path()};
        main = std::make_shared<GameMain>(std::move(env));
        engine.nativeStage().addChild(main);
        for (int i = 0; i < 2000 && !IntegrateManager::library(); ++i) loop.advance(10);
        if (GameAssetManager* a = IntegrateManager::ass())
            for (int id : {60002, 40001, 11003, 20301, 90002, 90001, 60005, 41003, 12006, 50001})
                if (const Item* it = a->csvManager().getAppointData<Item, "ItemID">(CsvValue(id))) items.push_back(it);
    }
    ~Client() {
        engine.nativeStage().removeChildren();
        main.reset();
    }
};

Client& client() {
    static Client c;  // one start for every benchmark of the run
    return c;
}

void BM_Build100IconBoxes(benchmark::State& state) {
    Client& c = client();
    if (c.items.empty()) {
        state.SkipWithError("the client did not start on the development tree");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto box = IntegrateManager::getIcon(c.items[std::size_t(i) % c.items.size()], i % 21, i % 5, i % 3);
            benchmark::DoNotOptimize(box.get());
        }
    }
    state.counters["boxes_per_iteration"] = 100;
}

void BM_FrameOf100Icons(benchmark::State& state) {
    Client& c = client();
    if (c.items.empty()) {
        state.SkipWithError("the client did not start on the development tree");
        return;
    }
    rt::DisplayEngine engine(720, 1280);
    engine.start(rt::StageFit::compute(720, 1280, 720, 1280));
    rt::HeadlessRenderBackend backend;
    engine.setBackend(&backend);
    for (int i = 0; i < 100; ++i) {
        auto icon = IntegrateManager::getEasyIcon(c.items[std::size_t(i) % c.items.size()], i % 21);
        icon->setPosition(float(i % 7) * 100, float(i / 7) * 100);
        engine.stage()->addChild(icon);
    }
    for (auto _ : state) {
        engine.invalidate();
        engine.frame(16);
    }
    state.counters["draw_calls"] = engine.lastDrawCalls();
    state.counters["icons"] = 100;
}

}  // namespace

BENCHMARK(BM_Build100IconBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf100Icons)->Unit(benchmark::kMicrosecond);
