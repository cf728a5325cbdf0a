// CPU cost of one frame of the world boss while 20 other players' hits float over it: the
// whole client headless on the development tree (layouts, tables), the boss screen under
// the main menu with its countdowns running, frames drawn through the headless backend
// (no pixels). A hit stays 2.5 s, so one new hit every 125 ms keeps 20 of them up, each
// fading and growing on its own tween.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchClient.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"

using namespace game;

namespace {

void BM_WorldBossFrameWith20HitsFloating(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) {
        state.SkipWithError("the client did not start");
        return;
    }
    client.user().AvatarInfo->dwPlayerLevel = 30;  // past the world boss's level gate
    auto* boss = client.show<WorldBossScreen>();
    if (!boss || !boss->stage()) {
        state.SkipWithError("the world boss did not come up on the stage (its layout missing?)");
        return;
    }
    boss->dwCurHP = boss->dwMaxHP = 3000000;
    boss->updateBossInfo();
    constexpr int kFrameMs = 16, kHitEveryMs = 125;
    int sinceHit = kHitEveryMs, hit = 0;
    auto step = [&] {
        for (sinceHit += kFrameMs; sinceHit >= kHitEveryMs; sinceHit -= kHitEveryMs)
            boss->showHit("云游客" + std::to_string(hit++ % 50) + ": -" + std::to_string(12000 + hit % 900));
        client.loop.advance(kFrameMs);
    };
    for (int i = 0; i < 200; ++i) step();  // 3.2 s: the floating hits at their steady count
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    state.counters["floating"] = double(boss->floatingHits());
    state.counters["draw_calls"] = client.engine.lastDrawCalls();
}

}  // namespace

BENCHMARK(BM_WorldBossFrameWith20HitsFloating)->Unit(benchmark::kMicrosecond);
