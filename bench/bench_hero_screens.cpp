// CPU cost of the hero screens on the whole client headless on the development tree:
// - the hero bag shown with 100 bag heroes and 100 fragment stacks: the fill of every
//   show (both lists from the store, the stacks sorted, the universal counts) and the
//   frame that draws its rows (target: under 5 ms);
// - one frame of the formation while a position is dragged: the pointer moves, the card
//   follows, the frame is drawn (target: under 1 ms).
#include <benchmark/benchmark.h>

#include "BenchClient.h"
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"

using namespace game;

namespace {

std::shared_ptr<SHeroInfoToClient> hero(std::int32_t id, std::int32_t pos) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwLevel = 10;
    return h;
}

void BM_HeroListShown(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) return state.SkipWithError("the client did not start");
    auto& user = client.user();
    // 100 in the bag (slots 12 and up) beside a line-up of six, from the twelve base heroes.
    UserData::Records<SHeroInfoToClient> heroes;
    for (int i = 0; i < 6; ++i) heroes.push_back(hero(9001 + i, i));
    for (int i = 0; i < 100; ++i) heroes.push_back(hero(9001 + i % 12, 12 + i));
    user.setHeroInfo(heroes);
    // 100 stacks of the twelve hero fragments, short and complete.
    for (int i = 0; i < 100; ++i) {
        auto f = std::make_shared<SBebrisInfoToClient>();
        f->dwBebrisID = 40001 + i % 12;
        f->dwNum = 5 + (i * 7) % 60;
        user.listBebrisInfoToClient.push_back(f);
    }
    auto* list = client.show<HerosListScreen>();
    if (!list || list->chips().size() != 100 || list->heroes().size() != 106)
        return state.SkipWithError("the hero list did not come up with every hero and stack (its layout missing?)");
    for (auto _ : state) {
        // What every show does, then the frame that draws the rows.
        list->fill();
        client.loop.advance(16);
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    state.counters["draw_calls"] = client.engine.lastDrawCalls();
}

void BM_FormationFrameMidDrag(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) return state.SkipWithError("the client did not start");
    UserData::Records<SHeroInfoToClient> heroes;
    for (int i = 0; i < 5; ++i) heroes.push_back(hero(9001 + i, i));
    client.user().setHeroInfo(heroes);
    auto* formation = client.show<DoubtfulScreen>();
    if (!formation || !formation->position(0) || !formation->position(5))
        return state.SkipWithError("the formation did not come up with its six positions (its layout missing?)");
    client.loop.advance(1200);  // the fight value has counted up
    const auto a = formation->position(0)->getBounds(nullptr), b = formation->position(5)->getBounds(nullptr);
    float x = a.x + a.width / 2, y = a.y + a.height / 2;
    const float dx = (b.x + b.width / 2 - x) / 64, dy = (b.y + b.height / 2 - y) / 64;
    client.engine.pointer(1, rt::TouchPhase::Began, x, y, client.loop.now());
    client.engine.pointer(1, rt::TouchPhase::Moved, x + 1, y + 1, client.loop.now());
    if (formation->position(0)->model()->alpha() != 0) return state.SkipWithError("the drag did not start");
    int step = 0;
    for (auto _ : state) {
        // Back and forth between the two positions, never released.
        const float s = (step++ % 128) < 64 ? 1.f : -1.f;
        x += s * dx;
        y += s * dy;
        client.engine.pointer(1, rt::TouchPhase::Moved, x, y, client.loop.now());
        client.loop.advance(16);
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    // Never released: a drop would ask a server this client does not have.
    state.counters["draw_calls"] = client.engine.lastDrawCalls();
}

}  // namespace

BENCHMARK(BM_HeroListShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormationFrameMidDrag)->Unit(benchmark::kMicrosecond);
