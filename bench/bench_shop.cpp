// CPU cost of the shop on the whole client headless on the development tree:
// - switching from the draw tab to the mall tab with 60 mall rows: the rows read from the
//   table, the list refilled and the frame that draws it (target: under 2 ms);
// - one frame of the ten-card deal of the draw's reveal: the dealing tween moves a card,
//   the next is built when one lands, the frame is drawn (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchClient.h"
#include "game/components/FendraList.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Mall.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "support/FindShown.h"
#include "unit/tables/DevData.h"

using namespace game;

namespace {

constexpr int kMallRows = 60;

CsvManager& tables() { return Game::gameContext->CoreInjector().getInstance<GameAssetManager>().csvManager(); }

// The development tables handed to the client whole, with mall rows (class 2, ids 2xxx)
// added up to `mallRows`.
bool withTables(int mallRows) {
    auto texts = devdata::texts();
    std::string& mall = texts["Mall"];
    if (!mall.empty() && mall.back() != '\n') mall += "\r\n";
    int have = 0;
    for (std::size_t at = mall.find('\n'); at != std::string::npos; at = mall.find('\n', at + 1)) have += mall.compare(at + 1, 1, "2") == 0;
    for (int i = have; i < mallRows; ++i)
        mall += std::to_string(2100 + i) + ",货物" + std::to_string(i) + ",60001,1,1,20,0,0,货物，超值,0,0,0,0,0,0\r\n";
    return devdata::replaceAll(tables(), texts);
}

void BM_ShopMallTabShown(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) return state.SkipWithError("the client did not start");
    if (!withTables(kMallRows)) return state.SkipWithError("the tables with more mall rows were not read");
    auto* shop = client.show<ShopScreen>();
    if (!shop) return state.SkipWithError("the shop did not come up (its layout missing?)");
    shop->selectTab(1);
    client.loop.advance(16);
    const auto rows = shop->shopList() ? shop->shopList()->testDataLength() : 0;
    if (rows != kMallRows) return state.SkipWithError("the mall tab did not list 60 rows");
    for (auto _ : state) {
        state.PauseTiming();
        shop->selectTab(0);
        client.loop.advance(16);
        state.ResumeTiming();
        shop->selectTab(1);
        client.loop.advance(16);
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    state.counters["rows"] = double(rows);
    state.counters["draw_calls"] = client.engine.lastDrawCalls();
}

template <class T>
T* popUp(UIManager& ui) {
    for (auto& p : ui.popUps().allPop())
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
}

void BM_DrawTenCardDealFrame(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) return state.SkipWithError("the client did not start");
    auto* shop = client.show<ShopScreen>();
    if (!shop || !shop->drawList() || shop->drawRows().empty()) return state.SkipWithError("the shop did not come up with its draw rows");
    shop->drawList()->setSelectedIndex(0);
    DianjiangScreen* draw = nullptr;
    for (int i = 0; i < 300 && !(draw && draw->isInitialized()); ++i) {
        client.loop.advance(10);
        draw = popUp<DianjiangScreen>(*client.ui);
    }
    if (!draw || !draw->isInitialized()) return state.SkipWithError("the draw pop-up did not come up");
    std::vector<const Hero*> ten;
    for (const auto& h : *tables().getTargetArr<Hero>())
        if (ten.size() < 10) ten.push_back(&h);
    if (ten.size() != 10) return state.SkipWithError("the hero table has fewer than ten heroes");
    draw->pick = [n = std::size_t(0)](std::size_t left) mutable { return n++ % left; };
    // Deals the ten anew, the reveal closed by its button first.
    auto deal = [&] {
        if (auto* clip = draw->tenReveal(); clip && clip->stage())
            if (auto* close = dynamic_cast<rt::Button*>(testsupport::findShown(clip, "btn_close"))) close->press();
        draw->showHero(ten);
    };
    deal();
    client.loop.advance(16);
    if (!draw->tenReveal() || !draw->tenReveal()->stage()) return state.SkipWithError("the ten-card reveal did not show");
    std::size_t deals = 0;
    for (auto _ : state) {
        if (draw->tenReveal()->currentLabel() == "over") {
            state.PauseTiming();
            deal();
            ++deals;
            state.ResumeTiming();
        }
        client.loop.advance(16);
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    state.counters["deals"] = double(deals);
    state.counters["draw_calls"] = client.engine.lastDrawCalls();
}

}  // namespace

BENCHMARK(BM_ShopMallTabShown)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DrawTenCardDealFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
